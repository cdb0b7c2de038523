#pragma once
// A game session on one of the shipped menu scenes (start scene, map selection, a level),
// headless and muted, with its settings in a throw-away folder; clicks as a player makes them.
#include "economy/Economy.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/PointerEvents.h"
#include "support/EngineFixture.h"

#include <string>

namespace wr::test {

class MenuFixture : public EngineFixture {
  protected:
    /// Starts a session on `scene` with `gold` in the balance and runs two frames.
    void open(const std::string& scene, int32_t gold = 1000) {
        LaunchOptions o = launchOptions(scene);
        o.ads = "ready";
        startSession(o); // menus, not the levels' first-time previews
        Economy::instance()->setMoney(gold);
        runFrames(2);
        closeDailyWindow();
        countPostsFromNow();
        LogCapture::clear();
    }
    /// The start scene's daily reward window opens by itself while a reward waits (a fresh
    /// install); the menu tests close it first, as a player would.
    void closeDailyWindow() {
        GameObject* canvas = engine().find("Canvas");
        GameObject* window = canvas ? canvas->findChild("DailyRewardWindow") : nullptr;
        if (!window || !window->activeInHierarchy()) return;
        PointerEvents::postClick("Canvas/DailyRewardWindow/Card/Close");
        runSeconds(0.4);
    }
    /// Clicks the object at `path` and runs one frame.
    bool click(const std::string& path) {
        bool ok = PointerEvents::postClick(path);
        runFrames(1);
        return ok;
    }
    int played(const std::string& sound) {
        AudioSystem* audio = AudioSystem::find();
        if (!audio) return 0;
        auto it = audio->playCounts().find(sound);
        return it == audio->playCounts().end() ? 0 : it->second;
    }
    int32_t gold() { return Economy::instance()->money(); }
};

} // namespace wr::test

#pragma once
// A game session on one of the shipped menu scenes (start scene, map selection, a level),
// headless and muted, with its settings in a throw-away folder; clicks as a player makes them.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/PointerEvents.h"
#include "platform/runtime/Log.h"
#include "race/CurrentScoreListener.h"
#include "support/SeenTours.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace wr::test {

class MenuFixture : public ::testing::Test {
  protected:
    void TearDown() override {
        session_.reset();
        CurrentScoreListener::numScore = 0;
    }
    /// Starts a session on `scene` with `gold` in the balance and runs two frames.
    void open(const std::string& scene, int32_t gold = 1000) {
        session_.reset();
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.scene = scene;
        o.dataDir = dir_.path().string();
        test::markToursSeen(o.dataDir); // menus, not the levels' first-time previews
        o.ads = "ready";
        session_ = std::make_unique<GameSession>(o);
        ASSERT_TRUE(session_->start());
        Economy::instance()->setMoney(gold);
        engine().runFrames(2);
        EventDispatcher::resetPostCounts();
        LogCapture::clear();
    }
    Engine& engine() { return session_->engine(); }
    /// Clicks the object at `path` and runs one frame.
    bool click(const std::string& path) {
        bool ok = PointerEvents::postClick(path);
        engine().runFrames(1);
        return ok;
    }
    /// An object of the scene by path, active or not ("Canvas/ShopPn").
    GameObject& object(const std::string& path) {
        auto slash = path.find('/');
        GameObject* root = engine().find(path.substr(0, slash));
        GameObject* o =
            root && slash != std::string::npos ? root->findChild(path.substr(slash + 1)) : root;
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    int played(const std::string& sound) {
        AudioSystem* audio = AudioSystem::find();
        if (!audio) return 0;
        auto it = audio->playCounts().find(sound);
        return it == audio->playCounts().end() ? 0 : it->second;
    }
    static long posts(EventID id) { return EventDispatcher::postCounts()[static_cast<size_t>(id)]; }
    int32_t gold() { return Economy::instance()->money(); }
    void runSeconds(double s) { engine().runFrames(static_cast<long>(s * 60 + 0.5)); }

    TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

} // namespace wr::test

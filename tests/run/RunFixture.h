#pragma once
// An engine on a throw-away resource folder whose scenes carry the game's scene names (so
// build indices and the menu flag are real), with objects added from JSON, and the run's
// settings and class-wide counters back at a fresh install.
#include "economy/LogicManager.h"
#include "economy/StorageLocal.h"
#include "platform/settings/SettingsStore.h"
#include "race/SlowmotionManager.h"
#include "support/EngineFixture.h"

#include <string>

namespace wr::test {

/// Forgets every stored value the run flow reads or writes.
inline void forgetRunSettings() {
    auto& s = SettingsStore::current();
    for (const char* k : {"money", "isInMenu", "CurrentLevel", "ISFREETRIAL", "ishaswall",
                          "RateBigWall", "RatedUs", "CanRatedUs", "NumShowRateUs", "sound-"})
        s.deleteKey(k);
    CurrentScoreListener::numScore = 0;
}

class RunFixture : public EngineFixture {
  protected:
    void SetUp() override {
        forgetRunSettings();
        writeEmptyScenes({"MainGamePlay", "LV0", "LV4", "LV5", "Loading", "Untitled"});
        makeEngine();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        forgetRunSettings();
    }

    /// Opens the (empty) scene `name` and adds `objects` (a JSON array of scene objects).
    void open(const std::string& name, const std::string& objects = "[]") {
        openScene(name);
        loadObjects(Json::parse(objects), name);
    }
    float timeScale() { return engine().time().timeScale; }
    SlowmotionManager& slow() { return *SlowmotionManager::instance(); }
};

} // namespace wr::test

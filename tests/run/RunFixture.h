#pragma once
// An engine on a throw-away resource folder whose scenes carry the game's scene names (so
// build indices and the menu flag are real), with objects added from JSON, and the run's
// settings and class-wide counters back at a fresh install.
#include "core/EventDispatcher.h"
#include "economy/LogicManager.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "race/CurrentScoreListener.h"
#include "race/SlowmotionManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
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

class RunFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        forgetRunSettings();
        for (const char* scene : {"MainGamePlay", "LV0", "LV4", "LV5", "Loading", "Untitled"})
            dir_.write(std::string("scenes/") + scene + ".json", R"({"objects": []})");
        dir_.copyShippedBuildList();
        engine_ = std::make_unique<Engine>(std::make_unique<FixedClock>(), dir_.path());
        LogCapture::clear();
    }
    void TearDown() override {
        engine_.reset();
        forgetRunSettings();
    }

    Engine& engine() { return *engine_; }
    /// Opens the (empty) scene `name` and adds `objects` (a JSON array of scene objects).
    void open(const std::string& name, const std::string& objects = "[]") {
        ASSERT_TRUE(engine_->loadSceneNow(name));
        ASSERT_TRUE(engine_->loadSceneJson(Json::parse(R"({"objects": )" + objects + "}"), name));
    }
    GameObject& find(const std::string& path) {
        GameObject* o = engine_->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& component(const std::string& path) {
        return *find(path).getComponent<T>();
    }
    void runSeconds(double seconds) { engine_->runFrames(static_cast<long>(seconds * 60 + 0.5)); }
    float timeScale() const { return engine_->time().timeScale; }
    SlowmotionManager& slow() { return *SlowmotionManager::instance(); }

    TempDir dir_;
    std::unique_ptr<Engine> engine_;
};

} // namespace wr::test

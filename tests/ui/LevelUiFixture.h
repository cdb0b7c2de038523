#pragma once
// A level on a throw-away resource folder (scenes under the game's names, so build indices are
// real) holding the game's level interface, a run controller, the run statistics and the
// advert services over the local stand-in; settings in memory, fresh for every engine.
#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "platform/ads/AdNetworks.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/settings/NullSettingsStore.h"
#include "platform/ui/UiSystem.h"
#include "race/CurrentScoreListener.h"
#include "race/RaceStatsManager.h"
#include "run/GameManager.h"
#include "services/AdsManager.h"
#include "services/TimeControlAds.h"
#include "support/TempDir.h"
#include "ui/GUIManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace wr::test {

class LevelUiFixture : public ::testing::Test {
  protected:
    static constexpr const char* kInterface = "LevelCanvas";

    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* s : {"MainGamePlay", "SelectMap", "LV0", "LV2", "LV3", "LV4", "Loading"})
            dir_.write(std::string("scenes/") + s + ".json", R"({"objects": []})");
        dir_.copyShippedBuildList();
        const fs::path shipped = WR_RESOURCES_DIR;
        // The level interface holds the shop, whose buttons name the catalogue's records.
        for (const char* folder : {"UI", "Animations/UI", "Car/Carinfo", "skins", "Maps"}) {
            fs::create_directories(dir_.path() / folder);
            fs::copy(shipped / folder, dir_.path() / folder, fs::copy_options::recursive);
        }
        makeEngine();
    }
    void TearDown() override {
        engine_.reset();
        CurrentScoreListener::numScore = 0;
    }

    static AdStandInConfig quickAds(bool ready = true) {
        AdStandInConfig c;
        c.ready = ready;
        c.videoSeconds = 0.5f;
        c.interstitialSeconds = 0;
        c.autoClose = true;
        return c;
    }

    /// A new engine with settings at a fresh install and adverts as `ads` sets them (videos of
    /// half a second, interstitials that close themselves at once).
    void makeEngine(AdStandInConfig ads = quickAds()) {
        engine_.reset();
        CurrentScoreListener::numScore = 0;
        EventDispatcher::resetPostCounts();
        engine_ = std::make_unique<Engine>(std::make_unique<FixedClock>(1.0 / 60), dir_.path());
        engine_->addSystem<NullSettingsStore>();
        engine_->addSystem<CameraRigSystem>(*engine_);
        engine_->addSystem<AnimatorSystem>(*engine_);
        ui_ = &engine_->addSystem<UiSystem>(*engine_);
        ads_ = &engine_->addSystem<AdNetworks>(engine_.get(), ads);
        LogCapture::clear();
    }
    /// Opens `scene` with the level interface, a run controller whose countdown is the
    /// interface's, the statistics and the advert services, plus `extra` objects; runs the
    /// first frame.
    void openLevel(const std::string& scene, const std::string& extra = "[]") {
        ASSERT_TRUE(engine_->loadSceneNow(scene));
        nlohmann::json objects = nlohmann::json::parse(R"([
            {"name": "GameManager", "components": [{"type": "GameManager", "endCountdownSeconds": 0}]},
            {"name": "Stats", "components": [{"type": "RaceStatsManager"}]},
            {"name": "AdsManager", "components": [{"type": "AdsManager"}]},
            {"name": "TimeControlAds", "components": [{"type": "TimeControlAds"}]},
            {"template": "UI/LevelCanvas"}])");
        for (auto& o : nlohmann::json::parse(extra))
            objects.push_back(o);
        ASSERT_TRUE(engine_->loadSceneJson({{"objects", objects}}, scene))
            << (LogCapture::lines().empty() ? "" : LogCapture::lines().back().text);
        engine_->frame();
    }

    Engine& engine() { return *engine_; }
    UiSystem& ui() { return *ui_; }
    AdNetworks& ads() { return *ads_; }
    GameManager& gm() { return *GameManager::_instance.get(); }
    GUIManager& gui() { return *GUIManager::Instance.get(); }
    RaceStatsManager& stats() { return *RaceStatsManager::Instance(); }
    TimeControlAds& pacing() { return *TimeControlAds::instance.get(); }
    int32_t gold() { return Economy::instance()->money(); }
    /// An object of the level interface, active or not ("RaceFinish/Card").
    GameObject& panel(const std::string& path) {
        GameObject* root = engine_->find(kInterface);
        GameObject* o = root ? root->findChild(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& uiComponent(const std::string& path) {
        T* c = panel(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    bool shown(const std::string& path) { return panel(path).activeInHierarchy(); }
    /// Clicks a control of the level interface as a player would.
    bool click(const std::string& path) {
        return ui_->scriptedClick(std::string(kInterface) + "/" + path);
    }
    void runSeconds(double seconds) { engine_->runFrames(static_cast<long>(seconds * 60 + 0.5)); }
    /// Seeds the shared generator so that its next draw of 1..9 is `value`.
    static void nextDrawIs(int value) {
        for (uint64_t seed = 1;; ++seed) {
            Random::seed(seed);
            if (Random::range(GameManager::kRewardDrawMin, GameManager::kRewardDrawMax + 1) ==
                value) {
                Random::seed(seed);
                return;
            }
        }
    }

    TempDir dir_;
    std::unique_ptr<Engine> engine_;
    UiSystem* ui_ = nullptr;
    AdNetworks* ads_ = nullptr;
};

} // namespace wr::test

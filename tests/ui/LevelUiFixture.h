#pragma once
// A level on a throw-away resource folder (scenes under the game's names, so build indices are
// real) holding the game's level interface, a run controller, the run statistics and the
// advert services over the local stand-in; settings in memory, fresh for every engine.
#include "economy/Economy.h"
#include "platform/ads/AdNetworks.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/runtime/Random.h"
#include "platform/ui/UiSystem.h"
#include "race/CurrentScoreListener.h"
#include "race/RaceStatsManager.h"
#include "run/GameManager.h"
#include "services/AdsManager.h"
#include "services/TimeControlAds.h"
#include "support/EngineFixture.h"
#include "ui/GUIManager.h"

#include <string>

namespace wr::test {

class LevelUiFixture : public EngineFixture {
  protected:
    static constexpr const char* kInterface = "LevelCanvas";

    void SetUp() override {
        writeEmptyScenes({"MainGamePlay", "SelectMap", "LV0", "LV2", "LV3", "LV4", "Loading"});
        // The level interface holds the shop, whose buttons name the catalogue's records.
        copyShipped({"UI", "Animations/UI", "Car/Carinfo", "skins", "Maps"});
        makeEngine();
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
        Engine& e = EngineFixture::makeEngine({.memorySettings = true});
        e.addSystem<CameraRigSystem>(e);
        e.addSystem<AnimatorSystem>(e);
        ui_ = &e.addSystem<UiSystem>(e);
        ads_ = &e.addSystem<AdNetworks>(&e, ads);
        LogCapture::clear();
    }
    /// Opens `scene` with the level interface, a run controller whose countdown is the
    /// interface's, the statistics and the advert services, plus `extra` objects; runs the
    /// first frame.
    void openLevel(const std::string& scene, const std::string& extra = "[]") {
        openScene(scene);
        nlohmann::json objects = nlohmann::json::parse(R"([
            {"name": "GameManager", "components": [{"type": "GameManager", "endCountdownSeconds": 0}]},
            {"name": "Stats", "components": [{"type": "RaceStatsManager"}]},
            {"name": "AdsManager", "components": [{"type": "AdsManager"}]},
            {"name": "TimeControlAds", "components": [{"type": "TimeControlAds"}]},
            {"template": "UI/LevelCanvas"}])");
        for (auto& o : nlohmann::json::parse(extra))
            objects.push_back(o);
        loadObjects(objects, scene);
        engine().frame();
    }

    UiSystem& ui() { return *ui_; }
    AdNetworks& ads() { return *ads_; }
    GameManager& gm() { return *GameManager::_instance.get(); }
    GUIManager& gui() { return *GUIManager::Instance.get(); }
    RaceStatsManager& stats() { return *RaceStatsManager::Instance(); }
    TimeControlAds& pacing() { return *TimeControlAds::instance.get(); }
    int32_t gold() { return Economy::instance()->money(); }
    /// An object of the level interface, active or not ("RaceFinish/Card").
    GameObject& panel(const std::string& path) {
        GameObject* root = engine().find(kInterface);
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
    /// The end-of-run screen of a long run, every figure at its widest and x2 GOLD offered:
    /// the layout's worst case.
    void showWidestResults() {
        RaceStats s;
        s.airTime = 1234.5f;
        s.maxHeight = 123.4f;
        s.maxDistance = 65.2f;
        s.fracturesCount = 12;
        s.percentCar = 12.5f;
        s.totalMoneyEarnfinal = 123456;
        s.goal = LevelGoal{};
        s.goal->goalDisplayName = "Slide 100 m down the dunes";
        s.goal->progress = GoalProgress::completed;
        s.goal->Stats.numStats = 20;
        CurrentScoreListener::numScore = 123456;
        gui().setBtnX2GoldFinish(true);
        gui().ShowRaceStats(s);
        runSeconds(2);
    }
    /// Clicks a control of the level interface as a player would.
    bool click(const std::string& path) {
        return ui_->scriptedClick(std::string(kInterface) + "/" + path);
    }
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

  private:
    UiSystem* ui_ = nullptr;
    AdNetworks* ads_ = nullptr;
};

} // namespace wr::test

/*
 * Checks how a run is started, paused, ended, paid and restarted, by driving a GameManager inside
 * small scenes built from JSON. Tests open a scene through level(), or through runEarning() when
 * the amount earned has to be known beforehand, then call the manager directly and advance the
 * engine by frames. Results are read from state that outlives a single call: the gold balance, the
 * stored level name, the time scale, the audio volumes and the event counters. Tests that point
 * the LogicManager at a map of their own clear that pointer before they finish.
 */
#include "run/GameManager.h"
#include "economy/Economy.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "economy/SettingsKeys.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/runtime/Launch.h"
#include "race/RaceStatsManager.h"
#include "run/RunFixture.h"
#include "ui/GUIManager.h"
#include "ui/UIFreeTrailPn.h"

namespace wr {
namespace {

using test::RunFixture;

// The object names matter as much as the components: the fixture looks the components up by
// "GameManager" and "Stats", so a replacement scene passed to level() or runEarning() needs the
// same two names.
constexpr const char* kRunObjects = R"([
    {"name": "GameManager", "components": [{"type": "GameManager"}]},
    {"name": "Stats", "components": [{"type": "RaceStatsManager"}]}])";

class GameManagerTest : public RunFixture {
  protected:
    GameManager& level(const std::string& scene, const std::string& objects = kRunObjects) {
        open(scene, objects);
        engine().frame();
        return component<GameManager>("GameManager");
    }
    /// A run whose formula earns `earned` with a vehicle bonus of `percent`.
    GameManager& runEarning(int32_t earned, float percent,
                            const std::string& objects = kRunObjects) {
        // The scene has to be open before the stats can be changed, since they live on one of its
        // objects. The formula ignores the stats it is given, which makes the payout depend only
        // on the two arguments. Clearing the run signal last means that a later hasEnded() speaks
        // of this run.
        GameManager& gm = level("LV0", objects);
        RaceStatsManager& stats = component<RaceStatsManager>("Stats");
        stats.defaultStatsSumizer = [earned](const RaceStats&) { return earned; };
        stats.currentRaceStats.percentCar = percent;
        gm.setGameState(GameState::gameplay);
        RunSignal::reset();
        return gm;
    }
    int32_t gold() { return Economy::instance()->money(); }
};

// The bonus is the percentage times the number of full hundreds, with the remainder ignored. For
// 1999 gold at 15 percent that is 19 * 15 = 285, giving 2284; 99 gold holds no full hundred and
// gains nothing.
TEST(RunGold, TheVehicleBonusCountsWholeHundreds) {
    struct Case {
        int32_t earned, percent, final;
    } cases[] = {{250, 20, 290}, {99, 20, 99}, {0, 50, 0}, {1000, 0, 1000}, {1999, 15, 2284}};
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::FinalGold(c.earned, c.percent), c.final)
            << c.earned << " gold with " << c.percent << " percent";
}

// Level names run two behind the build index: LV5 sits at index 7, and 7 - 2 = 5. Index 0 would
// therefore give a negative level number, which is why the start scene is among the cases.
TEST_F(GameManagerTest, RestartStoresTheLevelOfTheBuildIndexAndGoesThroughLoading) {
    struct Case {
        const char* scene;
        const char* stored;
    } cases[] = {{"LV5", "LV5"},
                 {"LV0", "LV0"},
                 // No level at build index 0: the scene restarts itself instead of "LV-2".
                 {"MainGamePlay", "MainGamePlay"}};
    for (const Case& c : cases) {
        GameManager& gm = level(c.scene);
        // Set to a nonzero value so that the zero expected after the restart proves a reset.
        gm.CountBullet = 2;
        gm.LoadCurrentScene();
        EXPECT_EQ(StorageLocal::instance()->GetCurrentLevel(), c.stored) << c.scene;
        EXPECT_EQ(gm.CountBullet, 0);
        EXPECT_EQ(gm.gameState(), GameState::before_gameplay);
        engine().runFrames(3);
        EXPECT_EQ(engine().activeScene().name(), "Loading") << c.scene;
    }
    EXPECT_EQ(engine().buildIndexOf("LV5"), 7);
}

TEST_F(GameManagerTest, PausingDuringSlowMotionStopsItFirst) {
    GameManager& gm = level("LV0");
    slow().CreateSlowmotion({0.02f, 0.5f, 1, 0.4f});
    engine().runFrames(20);
    ASSERT_LT(timeScale(), 1);
    gm.Pause(true);
    EXPECT_EQ(slow().state, SlowmotionState::none);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    // The saved scale is 1 only because slow motion was stopped before saving; otherwise resuming
    // would bring back the slowed scale.
    EXPECT_FLOAT_EQ(gm._savedTimeScale, 1);
    EXPECT_TRUE(gm.pause);
    EXPECT_FLOAT_EQ(engine().time().fixedDeltaTime, 0.02f);

    // Were this second call to save again, it would store the paused scale of 0 and the game would
    // stay frozen after resuming.
    gm.Pause(true); // already paused: nothing
    EXPECT_FLOAT_EQ(gm._savedTimeScale, 1);
    gm.Pause(false);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_FALSE(gm.pause);
    EXPECT_FLOAT_EQ(gm._savedTimeScale, 0);
    // The saved scale is 0 by now, so a resume that was not ignored would stop time.
    gm.Pause(false); // not paused: nothing
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(GameManagerTest, ResumingKeepsThePlayersEffectsVolume) {
    LaunchOptions quiet;
    quiet.headless = true;
    AudioSystem& audio = AudioSystem::install(engine(), quiet);
    GameManager& gm = level("LV0");
    // The two volumes differ on purpose: the option is 0.6 and the game's own volume 1, so the bus
    // gain of 0.6 expected below shows that the player's option still applies after resuming.
    Audio::setOptionsEffectsVolume(0.6f);
    Audio::setEffectsVolume(1);
    gm.Pause(true);
    EXPECT_TRUE(Audio::isPaused());
    gm.Pause(false);
    EXPECT_FALSE(Audio::isPaused());
    EXPECT_FLOAT_EQ(Audio::effectsVolume(), 1) << "not a fixed quiet volume";
    EXPECT_FLOAT_EQ(Audio::optionsEffectsVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.mixer().busGain(AudioBus::Effects), 0.6f);
}

TEST_F(GameManagerTest, EndOfRunCreditsTheFinalGoldOnce) {
    GameManager& gm = runEarning(250, 20);
    int32_t before = gold();
    gm.EndGame();
    EXPECT_EQ(gm.gameState(), GameState::after_gameplay);
    EXPECT_EQ(component<RaceStatsManager>("Stats").currentRaceStats.totalMoneyEarnfinal, 290);
    EXPECT_EQ(gold(), before + 290);
    EXPECT_TRUE(RunSignal::hasEnded());
    gm.EndGame(); // a second countdown end must not pay twice
    EXPECT_EQ(gold(), before + 290);
}

TEST_F(GameManagerTest, TheCountdownEndsTheRunAfterItsTime) {
    GameManager& gm = runEarning(50, 0);
    // The resting rider asks for the countdown every frame.
    auto framesOfRest = [&](double seconds) {
        // Converts seconds to frames at 60 per second; adding 0.5 rounds to the nearest frame,
        // where plain truncation could lose one to floating-point error.
        for (long i = 0; i < static_cast<long>(seconds * 60 + 0.5); ++i) {
            if (gm.gameState() == GameState::gameplay) gm.SetCountimeEndGame(true);
            engine().frame();
        }
    };
    // Stops about 6 frames short of the limit; the 12 frames that follow carry the run past it.
    framesOfRest(gm.endCountdownSeconds - 0.1);
    EXPECT_EQ(gm.gameState(), GameState::gameplay);
    framesOfRest(0.2);
    EXPECT_EQ(gm.gameState(), GameState::after_gameplay);
}

TEST_F(GameManagerTest, AFreeTrialRunPaysNothingAndOffersTheMap) {
    GameManager& gm = runEarning(250, 20, R"([
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "Stats", "components": [{"type": "RaceStatsManager"}]},
        {"name": "UI", "components": [{"type": "GUIManager", "FreeTrialPn": "UI/Trial"}],
         "children": [{"name": "Trial", "active": false, "components": [
            {"type": "UIFreeTrailPn", "TxtPricesMap": "UI/Trial/Price"}],
            "children": [{"name": "Price", "components": [{"type": "UIText"}]}]}]}])");
    // This map is a local variable that the LogicManager points to, so the pointer has to be
    // cleared before the test returns.
    MapsInfoScriptObjectAble map;
    map.Prices = 12500;
    LogicManager::instance()->CurrrentMap = &map;
    LogicManager::instance()->setIsFreeTrial(true);
    int32_t before = gold();
    gm.EndGame();
    engine().runFrames(20);
    EXPECT_EQ(gold(), before);
    EXPECT_TRUE(find("UI").findChild("Trial")->activeSelf());
    EXPECT_EQ(find("UI").findChild("Trial/Price")->getComponent<UIText>()->text, "12,500");
    LogicManager::instance()->setIsFreeTrial(false);
    LogicManager::instance()->CurrrentMap = nullptr;
}

TEST_F(GameManagerTest, BuyingTheTrialMapNeedsItsWholePrice) {
    MapsInfoScriptObjectAble map;
    map.MapName = "Trial";
    map.IDMAP = "test_1";
    map.Prices = 4000;
    // One gold short and the exact price, the two sides of the boundary.
    struct Case {
        int32_t balance;
        bool bought;
    } cases[] = {{3999, false}, {4000, true}};
    for (const Case& c : cases) {
        GameManager& gm = level("LV0");
        LogicManager::instance()->CurrrentMap = &map;
        map.setIsBuyed(false);
        Economy::instance()->setMoney(c.balance);
        // The counter is compared with its earlier value because it can already hold posts from
        // before this purchase.
        long refusals = EventDispatcher::postCounts()[static_cast<int>(
            EventID::OnChangeAnimationWhenNotEnought)];
        gm.BuyTrialMap();
        long refused = EventDispatcher::postCounts()[static_cast<int>(
                           EventID::OnChangeAnimationWhenNotEnought)] -
                       refusals;
        EXPECT_EQ(map.IsBuyed(), c.bought) << c.balance;
        EXPECT_EQ(gold(), c.bought ? 0 : c.balance) << c.balance;
        EXPECT_EQ(refused, c.bought ? 0 : 1) << c.balance;
        if (c.bought) {
            EXPECT_EQ(StorageLocal::instance()->GetCurrentLevel(), "SelectMap");
            engine().runFrames(3);
            EXPECT_EQ(engine().activeScene().name(), "Loading");
        }
    }
    map.setIsBuyed(false);
    LogicManager::instance()->CurrrentMap = nullptr;
}

TEST_F(GameManagerTest, TheStartSceneNeverEndsARun) {
    GameManager& gm = level("MainGamePlay");
    EXPECT_TRUE(GameManager::isInMenu());
    int32_t before = gold();
    // Puts the manager in the state from which a run can end, so that the unchanged state and gold
    // come from the scene being the menu.
    gm.setGameState(GameState::gameplay);
    gm.EndGame();
    EXPECT_EQ(gm.gameState(), GameState::gameplay);
    EXPECT_EQ(gold(), before);
}

} // namespace
} // namespace wr

// The end-of-run screen: its texts and formats, the goal line, the best score and its badge;
// the double-gold popup and button; the restart, next and countdown hooks.
#include "ui/LevelUiFixture.h"

#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "economy/StorageLocal.h"
#include "race/ScoreManager.h"
#include "ui/RaceFinishSplash.h"
#include "ui/UIx2popup.h"

#include <optional>

namespace wr::test {

// Opens the end-of-run screen with made-up statistics and checks what it shows, stores and pays,
// then presses its buttons and follows the scene changes and ad pacing. The score reaches the
// screen through the static CurrentScoreListener::numScore, not through RaceStats, and showing the
// screen resets it, so it must be set before each showing that needs one. Tests that need other
// ads, a stored score or untouched pacing make a new engine and open the level again. Time passes
// only through runSeconds, so checks placed straight after a click see its immediate effects.
class EndOfRunScreenTest : public LevelUiFixture {
  protected:
    // The base fixture must be set up first, as opening the level needs its engine. A test that
    // calls makeEngine later has to open the level again itself.
    void SetUp() override {
        LevelUiFixture::SetUp();
        openLevel("LV0");
    }
    RaceFinishSplash& splash() { return uiComponent<RaceFinishSplash>("RaceFinish"); }
    std::string text(const std::string& path) { return uiComponent<UIText>(path).text; }
    // The fractions have more digits than the screen shows, so rounding is tested as well: 12.34
    // becomes 12.3, 8.06 becomes 8.1 and 1234.56 becomes 1,234.6. No goal is set.
    static RaceStats sample() {
        RaceStats s;
        s.airTime = 12.34f;
        s.maxHeight = 8.06f;
        s.maxDistance = 1234.56f;
        s.fracturesCount = 7;
        s.percentCar = 12.5f;
        s.totalMoneyEarnfinal = 1234567;
        return s;
    }
    /// Opens the screen with `s` and lets the gold count up.
    void show(const RaceStats& s) {
        gui().ShowRaceStats(s);
        // The wait must outlast the count-up, or tests that read the amount would see a value on
        // its way there.
        runSeconds(2);
    }
};

TEST_F(EndOfRunScreenTest, ShowsTheRunInItsFormats) {
    CurrentScoreListener::numScore = 42;
    show(sample());
    const std::string card = "RaceFinish/Card/";
    // The same gold amount is grouped with commas in the gold row but plain on the double-gold
    // button.
    struct Case {
        std::string path, expected;
    } cases[] = {
        {card + "Header/Title", "LEVEL COMPLETED!"},
        {card + "Stats/AirTime/AirTimeLabel", "Air time:"},
        {card + "Stats/Height/HeightLabel", "Height:"},
        {card + "Stats/Distance/DistanceLabel", "Distance:"},
        {card + "Stats/Fractures/FracturesLabel", "Fractures:"},
        {card + "Stats/AirTime/AirTimeValue", "12.3s"},
        {card + "Stats/Height/HeightValue", "8.1m"},
        {card + "Stats/Distance/DistanceValue", "1,234.6m"},
        {card + "Stats/Fractures/FracturesValue", "7"},
        {card + "GoldRow/Amount", "1,234,567"},
        {card + "Buttons/Btnx2Gold/Amount", "1234567"},
        {card + "GoldRow/Bonus/Value", "12.5%"},
        {card + "ScoreRow/Value", "42"},
        {card + "GoalGroup/Reward", "+0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.path), c.expected) << c.path;
    EXPECT_FALSE(shown("RaceFinish/Card/GoalGroup")) << "a run without a goal hides the goal block";
    EXPECT_EQ(RaceFinishSplash::percentText(20), "20%");
    EXPECT_EQ(CurrentScoreListener::numScore, 0) << "the screen used the score";
}

TEST_F(EndOfRunScreenTest, TheTitleIsAlwaysLevelCompletedAndAFailedGoalIsOnlyLogged) {
    struct Case {
        const char* what;
        int32_t score;
        std::optional<GoalProgress> goal;
    } cases[] = {
        {"a flight in a level without a goal", 42, std::nullopt},
        {"never left the ramp", 0, std::nullopt},
        {"goal completed", 42, GoalProgress::completed},
        {"goal failed", 42, GoalProgress::failed},
        {"goal missed", 42, GoalProgress::none},
        {"goal completed without a flight", 0, GoalProgress::completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceStats s = sample();
        if (c.goal) {
            s.goal = LevelGoal{};
            s.goal->progress = *c.goal;
        }
        CurrentScoreListener::numScore = c.score;
        show(s);
        EXPECT_EQ(text("RaceFinish/Card/Header/Title"), "LEVEL COMPLETED!");
    }
    EXPECT_TRUE(LogCapture::contains("MISSION FAIL !"));
}

TEST_F(EndOfRunScreenTest, TheGoalLineSaysHowCloseTheRunCame) {
    struct Case {
        const char* what;
        const char* manager;
        float distance;
        GoalProgress progress;
        const char* line;
    } cases[] = {
        {"a short flight", "Level0GoalManager", 65.4f, GoalProgress::none, "\u2014 65 / 100 m"},
        {"past the goal", "Level0GoalManager", 163.9f, GoalProgress::completed,
         "\u2014 163 / 100 m"},
        {"a mission not done", "Level1GoalManager", 80, GoalProgress::none, "\u2014 not yet"},
        {"a mission done", "Level1GoalManager", 80, GoalProgress::completed, "\u2014 done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeEngine();
        openLevel("LV0", std::string(R"([{"name": "Goal", "components": [{"type": ")") + c.manager +
                             R"("}]}])");
        RaceStats s = sample();
        s.maxDistance = c.distance;
        s.goal = LevelGoal{};
        s.goal->goalDisplayName = "Fly 100 m";
        s.goal->progress = c.progress;
        show(s);
        EXPECT_EQ(text("RaceFinish/Card/GoalGroup/Name"), "Fly 100 m");
        EXPECT_EQ(text("RaceFinish/Card/GoalGroup/Progress"), c.line);
    }
}

TEST_F(EndOfRunScreenTest, TheGoldCountsUpToTheExactAmount) {
    RaceStats s = sample();
    gui().ShowRaceStats(s);
    runSeconds(0.3);
    std::string midway = text("RaceFinish/Card/GoldRow/Amount");
    EXPECT_NE(midway, "1,234,567");
    // Together with the 0.3 s already run, this ends 0.3 s after the count should have finished.
    runSeconds(splash().goldCountSeconds);
    EXPECT_EQ(text("RaceFinish/Card/GoldRow/Amount"), "1,234,567");
}

TEST_F(EndOfRunScreenTest, TheGoalLineIsWrittenOnceForACompletedGoal) {
    struct Case {
        GoalProgress progress;
        const char* line;
        bool failLogged;
    } cases[] = {{GoalProgress::none, "+0", false},
                 {GoalProgress::failed, "+0", true},
                 {GoalProgress::completed, "+3", false}};
    for (const Case& c : cases) {
        // The goal line is written once per level, so without a fresh level the later rows would
        // still show the first row's line.
        makeEngine();
        openLevel("LV0");
        RaceStats s = sample();
        s.goal = LevelGoal{};
        s.goal->goalDisplayName = "Fly 100 m";
        s.goal->progress = c.progress;
        s.goal->Stats.numStats = 3;
        show(s);
        EXPECT_TRUE(shown("RaceFinish/Card/GoalGroup"));
        EXPECT_EQ(text("RaceFinish/Card/GoalGroup/Name"), "Fly 100 m");
        EXPECT_EQ(text("RaceFinish/Card/GoalGroup/Reward"), c.line);
        EXPECT_EQ(LogCapture::contains("MISSION FAIL !"), c.failLogged);
    }
    // A second screen in the same level keeps the first goal line.
    RaceStats again = sample();
    // The level of the last row is still open and shows +3; a rewrite would turn it into +9.
    again.goal = LevelGoal{};
    again.goal->progress = GoalProgress::completed;
    again.goal->Stats.numStats = 9;
    show(again);
    EXPECT_EQ(text("RaceFinish/Card/GoalGroup/Reward"), "+3");
}

TEST_F(EndOfRunScreenTest, OnlyABetterScoreIsStoredAndBadged) {
    struct Case {
        int32_t stored, score;
        bool badge;
        int32_t storedAfter;
    } cases[] = {{10, 12, true, 12}, {12, 12, false, 12}, {12, 5, false, 12}, {0, 0, false, 0}};
    // Only a strictly higher score counts: 12 against a stored 10 is stored and badged, while 12
    // against 12 is not. A first run with 0 points earns no badge either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        makeEngine();
        // Written before the level opens, so the stored best is in place for both the level and
        // the screen.
        Keys::_Score.set("LV0", c.stored);
        openLevel("LV0");
        CurrentScoreListener::numScore = c.score;
        show(sample());
        EXPECT_EQ(shown("RaceFinish/Card/ScoreRow/NewBest"), c.badge);
        EXPECT_EQ(Keys::_Score.get("LV0"), c.storedAfter);
        // The row shows the score of this run even when it is worse: 5 is displayed while 12 stays
        // stored.
        EXPECT_EQ(text("RaceFinish/Card/ScoreRow/Value"), std::to_string(c.score));
    }
}

TEST_F(EndOfRunScreenTest, TheScreenOpensOverAnyPanelWithTheHomeButton) {
    gui().setHomeSplash(false); // the run's end fades the home button out first
    gui().SetPause(true);
    gui().ShowRaceStats(sample());
    runSeconds(0.5);
    EXPECT_TRUE(shown("btnHomeSplash")) << "the fade-out must not win over the screen";
    EXPECT_TRUE(shown("RaceFinish"));
    for (const char* p : {"PauseSplash", "botomButton", "OptionSlash", "FixWallSplash"})
        EXPECT_FALSE(shown(p)) << p;
    // Being active is not enough, since a fade still running would leave the button partly
    // transparent; full opacity shows that it was stopped.
    EXPECT_FLOAT_EQ(uiComponent<UIText>("btnHomeSplash/Home/Text").opacity(), 1);
}

TEST_F(EndOfRunScreenTest, DecliningThePopupPaysTheSingleAmountOnce) {
    auto& popup = uiComponent<UIx2popup>("x2popup");
    // The first amount is paid for declining, the second for a watched video.
    popup.setonStart(1500, 3000);
    gui().setx2popup(true);
    runSeconds(0.3);
    EXPECT_EQ(text("x2popup/Card/Offer/Gold"), "1,500");
    int32_t before = gold();
    EXPECT_TRUE(click("x2popup/Card/Back"));
    // The result is not checked because either answer is acceptable during the fade; the gold
    // total below shows that the press paid nothing.
    click("x2popup/Card/Back"); // a second press while it fades out
    runSeconds(0.5);
    EXPECT_EQ(gold(), before + 1500);
    EXPECT_FALSE(shown("x2popup"));
}

TEST_F(EndOfRunScreenTest, AcceptingThePopupPaysTheDoubleOnlyForAWatchedVideo) {
    struct Case {
        const char* what;
        bool ready;
        AdVideoEnd end;
        int32_t paid;
    } cases[] = {{"watched", true, AdVideoEnd::Finish, 3000},
                 {"skipped: the single amount is not lost", true, AdVideoEnd::Skip, 1500},
                 {"no video ready", false, AdVideoEnd::Finish, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdStandInConfig config = quickAds(c.ready);
        // The way the video ends is part of the engine's ad setup, so it must be chosen before
        // makeEngine.
        config.videoEnd = c.end;
        makeEngine(config);
        openLevel("LV0");
        uiComponent<UIx2popup>("x2popup").setonStart(1500, 3000);
        gui().setx2popup(true);
        runSeconds(0.3);
        int32_t before = gold();
        EXPECT_TRUE(click("x2popup/Card/Watch"));
        // Expected in all three rows, including the one where no video could be shown.
        EXPECT_TRUE(pacing().BlockedByFull) << "the next pacing step shows no interstitial";
        // No frame has run since the click, so a video that will finish must still be showing and
        // unpaid. The skipped and missing videos are judged only by the final amount.
        if (c.end == AdVideoEnd::Finish && c.ready) {
            EXPECT_TRUE(ads().isShowing());
            EXPECT_EQ(gold(), before) << "nothing before the video completes";
        }
        runSeconds(1);
        EXPECT_FALSE(ads().isShowing());
        EXPECT_EQ(gold(), before + c.paid);
        EXPECT_FALSE(shown("x2popup"));
    }
}

TEST_F(EndOfRunScreenTest, TheDoubleGoldButtonPaysTheFinalGoldAgain) {
    // The button pays from the current race statistics, so the amount is put there and the same
    // object is shown.
    stats().currentRaceStats.totalMoneyEarnfinal = 640;
    gui().setBtnX2GoldFinish(true);
    gui().ShowRaceStats(stats().currentRaceStats);
    runSeconds(0.3);
    int32_t before = gold();
    EXPECT_TRUE(click("RaceFinish/Card/Buttons/Btnx2Gold"));
    // Hidden by the click itself, before the video has ended, so it cannot be pressed again in the
    // meantime.
    EXPECT_FALSE(shown("RaceFinish/Card/Buttons/Btnx2Gold"));
    EXPECT_TRUE(pacing().BlockedByFull);
    runSeconds(1);
    EXPECT_EQ(gold(), before + 640);
}

TEST_F(EndOfRunScreenTest, RestartFromTheScreenLeavesThePacingAlone) {
    gui().ShowRaceStats(stats().currentRaceStats);
    runSeconds(0.3);
    // A value other than 0 exposes both mistakes: an extra pacing step would make it 3 and a reset
    // would make it 0.
    pacing().countime = 2;
    EXPECT_TRUE(click("RaceFinish/Card/Buttons/Restart"));
    EXPECT_FLOAT_EQ(pacing().countime, 2);
    EXPECT_EQ(StorageLocal::instance()->GetCurrentLevel(), "LV0");
    runSeconds(0.1);
    EXPECT_EQ(engine().activeScene().name(), "Loading");
}

TEST_F(EndOfRunScreenTest, RestartAndNextFromTheLevelAreOnePacingStepEach) {
    gui().SetPause(true);
    runSeconds(0.3);
    EXPECT_TRUE(click("PauseSplash/Card/Restart"));
    // Unlike the restart on the end screen, a restart from the pause panel counts as a step,
    // taking the counter from 0 to 1.
    EXPECT_FLOAT_EQ(pacing().countime, 1);
    runSeconds(0.1);
    EXPECT_EQ(ads().interstitialsShown(), 1) << "the first step shows one";
    // A new engine starts the pacing over, so the expected 1 below comes from Next alone and not
    // from the restart above.
    makeEngine();
    openLevel("LV0");
    gui().ShowRaceStats(stats().currentRaceStats);
    runSeconds(0.3);
    EXPECT_TRUE(click("RaceFinish/Card/Buttons/Next"));
    EXPECT_FLOAT_EQ(pacing().countime, 1);
    // Next resets the state at once, before any frame runs and before the map selection becomes
    // the active scene.
    EXPECT_EQ(gm().gameState(), GameState::before_gameplay);
    runSeconds(0.1);
    EXPECT_EQ(engine().activeScene().name(), "SelectMap");
    EXPECT_TRUE(LogCapture::contains("Loading complete"));
}

TEST_F(EndOfRunScreenTest, TheCountdownPanelEndsTheRunAtTheEndOfItsAnimation) {
    gm().setGameState(GameState::gameplay);
    gm().SetCountimeEndGame(true);
    EXPECT_TRUE(shown("CountimeEndGamePn"));
    // The checks at 2.9 s and 3.1 s bracket the end of the animation: the last digit is still
    // shown at the first, and the run is over at the second.
    runSeconds(2.9);
    EXPECT_EQ(gm().gameState(), GameState::gameplay);
    EXPECT_EQ(uiComponent<UIText>("CountimeEndGamePn/Ring/One").text, "1");
    EXPECT_TRUE(shown("CountimeEndGamePn/Ring/One"));
    runSeconds(0.2);
    EXPECT_EQ(gm().gameState(), GameState::after_gameplay);
    EXPECT_FALSE(shown("CountimeEndGamePn"));
    // The run has ended, but the end screen needs a little more time to appear.
    runSeconds(0.3);
    EXPECT_TRUE(shown("RaceFinish"));
}

} // namespace wr::test

namespace wr::test {

TEST_F(EndOfRunScreenTest, TheLevelShowsItsBestScoreExceptOnAFreeTrial) {
    struct Case {
        bool freeTrial;
        const char* shown;
    } cases[] = {{false, "77"}, {true, "0"}};
    // The stored best is 77 in both rows, so the 0 on a free trial comes from the trial flag and
    // not from a missing score.
    for (const Case& c : cases) {
        makeEngine();
        Keys::_Score.set("LV0", 77);
        // The flag must be set before the level opens, because the best score is read from the
        // level without running any further frames.
        LogicManager::instance()->setIsFreeTrial(c.freeTrial);
        openLevel("LV0");
        EXPECT_EQ(text("Best/Value"), c.shown) << (c.freeTrial ? "free trial" : "own map");
    }
}

} // namespace wr::test

// How the end of a run pays its gold: at once without a loaded video; through the double-gold
// popup on a draw of 8 or 9 with the level goal completed; else at once with the double-gold
// button, and after draws of 1 to 7 the rating prompt by its rules.
#include "ui/LevelUiFixture.h"

#include "economy/SettingsKeys.h"
#include "ui/UIx2popup.h"

namespace wr::test {
namespace {

// Plays levels to their end with a chosen ad state, draw and goal, then checks the gold credited
// and which of the popup, the double-gold button and the rating prompt appears. The payment tests
// go through endRun, which fixes the run's worth at this amount so that a change in gold shows
// whether and how often it was paid. The rating test repeats those steps itself because it writes
// its settings between making the engine and opening the level.
constexpr int32_t kFinalGold = 1234;

/// A level goal that pays no gold of its own, completed or not.
std::string goal(bool completed) {
    // The scene fragment is split around the progress word, the only part that differs between the
    // two results.
    return std::string(R"([{"name": "Goal", "components": [{"type": "Level1GoalManager",
        "goal": {"goalDisplayName": "Hit the target", "progress": ")") +
           (completed ? "completed" : "failed") + R"("}}]}])";
}

} // namespace

class EndOfRunRewardTest : public LevelUiFixture {
  protected:
    /// Plays a level to the end with a draw of `draw`; returns the gold credited by the end.
    int32_t endRun(const std::string& scene, bool videoReady, int draw, bool goalDone,
                   int32_t finalGold = kFinalGold, AdStandInConfig ads = quickAds()) {
        ads.ready = videoReady;
        makeEngine(ads);
        openLevel(scene, goal(goalDone));
        stats().defaultStatsSumizer = [finalGold](const RaceStats&) { return finalGold; };
        gm().setGameState(GameState::gameplay);
        int32_t before = gold();
        nextDrawIs(draw);
        gm().EndGame();
        runSeconds(0.5); // fades
        return gold() - before;
    }
};

TEST_F(EndOfRunRewardTest, TheDrawDecidesHowTheGoldIsPaid) {
    struct Case {
        const char* what;
        bool videoReady;
        int draw;
        bool goalDone;
        bool popup, button;
        int32_t credited;
    } cases[] = {
        {"no video loaded", false, 9, true, false, false, kFinalGold},
        {"8, goal completed", true, 8, true, true, false, 0},
        {"9, goal completed", true, 9, true, true, false, 0},
        {"9, goal not completed", true, 9, false, false, true, kFinalGold},
        {"1", true, 1, true, false, true, kFinalGold},
        {"7, goal not completed", true, 7, false, false, true, kFinalGold},
    };
    // A draw of 9 gives the popup with the goal completed and the button without it; with no video
    // loaded the same draw gives neither and pays at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(endRun("LV0", c.videoReady, c.draw, c.goalDone), c.credited);
        EXPECT_TRUE(shown("RaceFinish"));
        EXPECT_EQ(shown("x2popup"), c.popup);
        EXPECT_EQ(shown("RaceFinish/Card/Buttons/Btnx2Gold"), c.button);
        if (c.popup) {
            auto& popup = uiComponent<UIx2popup>("x2popup");
            EXPECT_EQ(popup.gold, kFinalGold);
            EXPECT_EQ(popup.totalGold, 2 * kFinalGold);
            EXPECT_EQ(uiComponent<UIText>("x2popup/Card/Offer/Gold2").text, "2,468");
        }
    }
}

TEST_F(EndOfRunRewardTest, ARunOfNoGoldIsOfferedNoDoubleGold) {
    for (int draw : {1, 9}) {
        SCOPED_TRACE(draw);
        EXPECT_EQ(endRun("LV0", true, draw, true, 0), 0);
        EXPECT_TRUE(shown("RaceFinish"));
        EXPECT_FALSE(shown("x2popup"));
        EXPECT_FALSE(shown("RaceFinish/Card/Buttons/Btnx2Gold"));
    }
}

TEST_F(EndOfRunRewardTest, TheGoldRowShowsTheDoubledAmountOnceTheVideoPaid) {
    struct Case {
        const char* what;
        int draw;
        const char* press;
        AdVideoEnd end;
        const char* row;
    } cases[] = {
        {"the button's video watched", 1, "RaceFinish/Card/Buttons/Btnx2Gold", AdVideoEnd::Finish,
         "2,468"},
        {"the popup's video watched", 9, "x2popup/Card/Watch", AdVideoEnd::Finish, "2,468"},
        {"the button's video skipped", 1, "RaceFinish/Card/Buttons/Btnx2Gold", AdVideoEnd::Skip,
         "1,234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdStandInConfig ads = quickAds();
        ads.videoEnd = c.end;
        endRun("LV0", true, c.draw, true, kFinalGold, ads);
        runSeconds(1.5); // the row has counted up
        EXPECT_EQ(uiComponent<UIText>("RaceFinish/Card/GoldRow/Amount").text, "1,234");
        ASSERT_TRUE(click(c.press));
        runSeconds(1.5);
        EXPECT_EQ(uiComponent<UIText>("RaceFinish/Card/GoldRow/Amount").text, c.row);
    }
}

TEST_F(EndOfRunRewardTest, LeavingTheDoubleGoldPopupPaysTheSingleAmountOnce) {
    enum class Leave { Restart, Next, Home, Quit };
    struct Case {
        const char* how;
        Leave leave;
    } cases[] = {{"restart (R or the restart button)", Leave::Restart},
                 {"next level", Leave::Next},
                 {"home", Leave::Home},
                 {"quit", Leave::Quit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each way of leaving must start with the popup open and nothing paid, which a draw of 9
        // with the goal completed gives.
        ASSERT_EQ(endRun("LV0", true, 9, true), 0);
        ASSERT_TRUE(shown("x2popup"));
        int32_t before = gold();
        switch (c.leave) {
        case Leave::Restart:
            gm().LoadCurrentScene();
            runSeconds(0.5);
            break;
        case Leave::Next:
            gm().LoadNextScene();
            engine().loadSceneNow("LV2");
            break;
        case Leave::Home:
            engine().loadSceneNow("MainGamePlay");
            break;
        case Leave::Quit:
            // Runs the registered quit handlers without ending the engine, so the gold can still
            // be read and another scene loaded afterwards.
            for (auto& q : engine().quitHandlers())
                q();
            break;
        }
        EXPECT_EQ(gold() - before, kFinalGold);
        engine().loadSceneNow("MainGamePlay"); // the popup, if still there, goes now
        EXPECT_EQ(gold() - before, kFinalGold) << "paid once";
    }
    // Answered first, leaving pays nothing more.
    ASSERT_EQ(endRun("LV0", true, 8, true), 0);
    // The popup is open and unpaid here. Back credits 1,234 and the scene change must add nothing,
    // so the total difference is 1,234 and not 2,468.
    int32_t before = gold();
    ASSERT_TRUE(click("x2popup/Card/Back"));
    engine().loadSceneNow("MainGamePlay");
    EXPECT_EQ(gold() - before, kFinalGold);
}

TEST_F(EndOfRunRewardTest, TheRatingPromptFollowsItsRules) {
    struct Case {
        const char* what;
        const char* scene; // LV2 sits at build index 4, LV3 at 5
        int draw;
        bool videoReady;
        int rated, canRate, shownBefore, mapAllowed;
        bool prompt;
    } cases[] = {
        {"a fresh install after a draw of 3", "LV2", 3, true, 0, 1, 0, 1, true},
        {"the third prompt", "LV2", 7, true, 0, 1, 2, 1, true},
        {"after three prompts", "LV2", 7, true, 0, 1, 3, 1, false},
        {"already rated", "LV2", 1, true, 1, 1, 0, 1, false},
        {"prompts switched off", "LV2", 1, true, 0, 0, 0, 1, false},
        {"this level already asked", "LV2", 1, true, 0, 1, 0, 0, false},
        {"a level that never asks", "LV3", 1, true, 0, 1, 0, 1, false},
        {"a draw of 8", "LV2", 8, true, 0, 1, 0, 1, false},
        {"no video loaded", "LV2", 1, false, 0, 1, 0, 1, false},
    };
    // The limit is three prompts: with two shown before, the prompt appears and the count becomes
    // 3; with three shown before, it stays away and the count stays 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeEngine(quickAds(c.videoReady));
        // The per-level permission is keyed by build index, not by scene name, so LV2 uses key 4.
        int index = engine().buildIndexOf(c.scene);
        Keys::RatedUs.set(c.rated);
        Keys::CanRatedUs.set(c.canRate);
        Keys::NumShowRateUs.set(c.shownBefore);
        Keys::RateMap_.set(index, c.mapAllowed);
        // The goal is left uncompleted so that a draw of 8 does not open the double-gold popup;
        // that row then shows that the draw alone rules out the prompt.
        openLevel(c.scene, goal(false));
        gm().setGameState(GameState::gameplay);
        nextDrawIs(c.draw);
        gm().EndGame();
        runSeconds(0.5);
        EXPECT_EQ(shown("RateUs"), c.prompt);
        // A prompt raises the count by one and clears this level's permission, so the level does
        // not ask again. Without a prompt both values must stay as they were.
        EXPECT_EQ(Keys::NumShowRateUs.get(), c.shownBefore + (c.prompt ? 1 : 0));
        EXPECT_EQ(Keys::RateMap_.get(index), c.prompt ? 0 : c.mapAllowed);
    }
}

} // namespace wr::test

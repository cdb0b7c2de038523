// The first level as a player meets it, through the game's own loop: the run's gold is paid
// once whatever is pressed on the result panel, the keys start a run as the run button does,
// the run button drives while held, effects are placed, a new scene's audio runs, and losing
// the window's focus pauses the run.
#include "core/EventDispatcher.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "race/CurrentScoreListener.h"
#include "run/GameManager.h"
#include "run/RunFixture.h"
#include "run/UIVirtualButton.h"
#include "support/EngineFixture.h"
#include "ui/GUIManager.h"
#include "vehicles/SimpleCarController.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFrameLimit = 60 * 60;

class FirstLevelTest : public test::EngineFixture {
  protected:
    /// A new session in LV0; `script` is the input script (empty for none).
    void launch(const std::string& script) {
        LaunchOptions o = launchOptions("LV0");
        o.ads = "none";
        o.seed = 7;
        if (!script.empty()) o.inputScript = dir_.write("input.txt", script).string();
        startSession(o); // the run's start after the level's first-time tour
    }
    GameManager& gm() { return *GameManager::_instance.get(); }
    nlohmann::json report() { return session().report(); }
    /// A key of the keyboard pressed (true) or let go, then one frame.
    void key(const char* name, bool down) {
        Input::keyEvent(name, down);
        engine().frame();
    }
    bool shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
};

TEST_F(FirstLevelTest, GasAndRestartOnTheResultPanelPayTheRunsGoldOnce) {
    launch("0.5 press gas\n");
    session().run(kFrameLimit, true);
    ASSERT_EQ(gm().gameState(), GameState::after_gameplay);
    nlohmann::json end = report();
    int32_t paid = end["gold_after"].get<int32_t>() - end["gold_before"].get<int32_t>();
    ASSERT_GT(paid, 0);
    EXPECT_EQ(paid, end["stats"]["totalMoneyEarnfinal"].get<int32_t>());
    EXPECT_FALSE(end["audio"]["running"]) << "the result panel holds the audio";
    EXPECT_GT(end["effects"].value("Blood", 0), 0) << end["effects"];
    EXPECT_GT(end["effects"].value("Dust-0", 0), 0) << end["effects"];

    // The player keeps pressing and holding gas on the result panel.
    Input::scriptButton("gas", false);
    for (int i = 0; i < 4; ++i) {
        key("D", true);
        runSeconds(4); // longer than the countdown that ends a run
        key("D", false);
        EXPECT_EQ(gm().gameState(), GameState::after_gameplay) << "press " << i;
    }
    nlohmann::json later = report();
    EXPECT_EQ(later["gold_after"], end["gold_after"]) << "gas after the end pays nothing";
    EXPECT_EQ(later["score"], end["score"]) << "and leaves the score shown";

    // R restarts; the new run has not been paid and the level sounds again.
    key("R", true);
    key("R", false);
    runSeconds(2);
    nlohmann::json restarted = report();
    ASSERT_EQ(restarted["scene"], "LV0");
    EXPECT_EQ(GameManager::_instance->gameState(), GameState::before_gameplay);
    EXPECT_EQ(restarted["gold_after"], end["gold_after"]);
    EXPECT_TRUE(restarted["audio"]["running"]) << restarted["audio"];
}

TEST_F(FirstLevelTest, TheFirstGasKeyStartsTheRunAsTheRunButtonDoes) {
    launch("");
    runSeconds(0.5);
    GUIManager* gui = GUIManager::Instance.get();
    ASSERT_TRUE(gui);
    ASSERT_TRUE(shown(gui->OptionSlash)) << "WALL and SHOP wait before the run";
    key("Right", true);
    EXPECT_TRUE(gm().isRunGame);
    EXPECT_EQ(gm().gameState(), GameState::gameplay);
    EXPECT_TRUE(gm()._SimpleCar->GetGasing());
    runSeconds(1);
    EXPECT_FALSE(shown(gui->OptionSlash)) << "the option splash fades out";
    nlohmann::json r = report();
    EXPECT_GE(r["audio"]["sounds_started"].value("jeep", 0), 2) << "the louder engine loop";
    key("Right", false);
    EXPECT_FALSE(gm()._SimpleCar->GetGasing());
}

TEST_F(FirstLevelTest, HoldingTheRunButtonDrives) {
    launch("");
    runSeconds(0.5);
    GameObject* run = engine().find("Canvas/botomButton/Run");
    ASSERT_TRUE(run);
    auto* button = run->getComponent<UIVirtualButton>();
    ASSERT_TRUE(button) << "the run button is held, not only clicked";
    float startX = gm().Car->transform().position().x;
    button->pointerDown({});
    EXPECT_EQ(gm().gameState(), GameState::gameplay);
    runSeconds(1.5);
    EXPECT_TRUE(gm()._SimpleCar->GetGasing());
    EXPECT_GT(gm().Car->transform().position().x, startX + 1) << "the car moves";
    button->pointerUp({});
    EXPECT_FALSE(gm()._SimpleCar->GetGasing());
}

TEST_F(FirstLevelTest, LosingTheFocusDuringARunPausesUntilThePlayerResumes) {
    launch("0.5 press gas\n");
    runSeconds(1);
    ASSERT_EQ(gm().gameState(), GameState::gameplay);
    engine().setAppPaused(true);
    EXPECT_TRUE(gm().pause);
    EXPECT_EQ(engine().time().timeScale, 0);
    int32_t score = CurrentScoreListener::numScore;
    engine().setAppPaused(false);
    runSeconds(2);
    EXPECT_TRUE(gm().pause) << "getting the focus back does not resume by itself";
    EXPECT_EQ(CurrentScoreListener::numScore, score);
    gm().Pause(false);
    EXPECT_FALSE(gm().pause);
}

} // namespace
} // namespace wr

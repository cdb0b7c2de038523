// The keyboard on the level's panels, in a game session of LV0: the end-of-run screen shows its
// focus and acts only on it; Escape backs out of the top panel only (the settings back to the
// pause panel) and never opens the pause panel over the end-of-run screen.
#include "economy/Economy.h"
#include "platform/ads/AdNetworks.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerEvents.h"
#include "run/GameManager.h"
#include "support/EngineFixture.h"
#include "ui/nav/UIMenuNavigator.h"

namespace wr::test {

class LevelPanelKeysTest : public EngineFixture {
  protected:
    // Starts a session of LV0 with adverts ready to show and a fixed seed, so that runs repeat. An
    // empty script means no scripted input, and the test then sends every key itself.
    void launch(const std::string& script) {
        LaunchOptions o = launchOptions("LV0");
        o.ads = "ready";
        o.seed = 7;
        if (!script.empty()) o.inputScript = dir_.write("input.txt", script).string();
        startSession(o);
    }
    /// Plays LV0 with the gas held to its end-of-run screen.
    void playToTheEnd() {
        launch("0.5 press gas\n");
        // Gives the run at most 3600 frames, a minute at 60 frames a second, and stops as soon as
        // it is over. The ASSERT below then tells a finished run from one that ran out of time.
        for (long f = 0; f < 60 * 60 && gm().gameState() != GameState::after_gameplay; ++f)
            runFrames(1);
        ASSERT_EQ(gm().gameState(), GameState::after_gameplay);
        // The script presses the gas and never lets go, so it is released here before the keys
        // under test are sent.
        Input::scriptButton("gas", false);
        runSeconds(1);
        ASSERT_TRUE(shown("Canvas/RaceFinish"));
    }
    // A press and a release in separate frames, so that the menu sees both.
    void tap(const char* key) {
        Input::keyEvent(key, true);
        runFrames(1);
        Input::keyEvent(key, false);
        runFrames(1);
    }
    GameManager& gm() { return *GameManager::_instance.get(); }
    UIMenuNavigator& nav() { return component<UIMenuNavigator>("Canvas"); }
    // Empty when nothing has the focus, which also fails the path checks in the tests below.
    std::string focusedPath() {
        UISelectable* s = nav().focused();
        return s ? s->gameObject().path() : "";
    }
    // An element can hold the focus without showing it. The focus counts as shown only when the
    // element has a FocusFrame child that is active along with all its parents.
    bool focusShown() {
        UISelectable* s = nav().focused();
        GameObject* frame = s ? s->gameObject().findChild("FocusFrame") : nullptr;
        return frame && frame->activeInHierarchy();
    }
};

TEST_F(LevelPanelKeysTest, TheEndOfRunScreenShowsItsFocusAndReturnActsOnlyOnIt) {
    playToTheEnd();
    // Kept to show that the first Return presses no button that would change the gold.
    int32_t gold = Economy::instance()->money();
    tap("Return");
    EXPECT_EQ(engine().activeScene().name(), "LV0") << "nothing acts unseen";
    EXPECT_EQ(Economy::instance()->money(), gold);
    EXPECT_TRUE(shown("Canvas/RaceFinish"));
    ASSERT_TRUE(focusShown()) << "the first Return shows the focus";
    // rfind with position 0 matches only at the start of the path, so this asks whether the focus
    // lies inside the end-of-run screen.
    EXPECT_EQ(focusedPath().rfind("Canvas/RaceFinish/", 0), 0u) << focusedPath();
    // Arrows move the visible focus among the screen's buttons.
    std::string first = focusedPath();
    tap("Right");
    EXPECT_NE(focusedPath(), first);
    EXPECT_TRUE(focusShown());
    EXPECT_EQ(focusedPath().rfind("Canvas/RaceFinish/", 0), 0u) << focusedPath();
}

TEST_F(LevelPanelKeysTest, ArrowsAloneShowTheFocusOnTheEndOfRunScreen) {
    playToTheEnd();
    // No Return comes first here: an arrow on its own must be enough to bring up the focus.
    tap("Down");
    EXPECT_TRUE(focusShown());
    EXPECT_EQ(focusedPath().rfind("Canvas/RaceFinish/", 0), 0u) << focusedPath();
}

TEST_F(LevelPanelKeysTest, EscapeOnTheEndOfRunScreenOpensNoPause) {
    playToTheEnd();
    tap("Escape");
    // Waits as long as the pause panel is given to open in the tests below, so one that opened by
    // mistake would be caught.
    runSeconds(0.4);
    EXPECT_FALSE(shown("Canvas/PauseSplash"));
    EXPECT_TRUE(shown("Canvas/RaceFinish"));
    EXPECT_FALSE(gm().pause);
}

TEST_F(LevelPanelKeysTest, EscapeInTheSettingsReturnsToThePausePanel) {
    launch("");
    tap("Escape");
    runSeconds(0.4);
    ASSERT_TRUE(shown("Canvas/PauseSplash"));
    ASSERT_TRUE(gm().pause);
    ASSERT_TRUE(PointerEvents::postClick("Canvas/PauseSplash/Card/Settings"));
    runSeconds(0.4);
    ASSERT_TRUE(shown("Canvas/SettingsPn"));
    // Two panels are open now, one above the other. This Escape may close only the settings, and
    // the next one closes the pause panel and resumes the run.
    tap("Escape");
    runSeconds(0.4);
    EXPECT_FALSE(shown("Canvas/SettingsPn"));
    EXPECT_TRUE(shown("Canvas/PauseSplash")) << "the pause panel stays under the settings";
    EXPECT_TRUE(gm().pause) << "the run stays paused";
    tap("Escape");
    runSeconds(0.4);
    EXPECT_FALSE(shown("Canvas/PauseSplash"));
    EXPECT_FALSE(gm().pause);
}

} // namespace wr::test

namespace wr::test {

TEST_F(LevelPanelKeysTest, KeysDuringTheAdvertBetweenRunsLeaveTheSceneBehindAlone) {
    playToTheEnd();
    ASSERT_TRUE(PointerEvents::postClick("Canvas/RaceFinish/Card/Buttons/Next"));
    for (int f = 0; f < 60 && engine().activeScene().name() != "SelectMap"; ++f)
        runFrames(1);
    ASSERT_EQ(engine().activeScene().name(), "SelectMap");
    // Without an advert on screen the key presses below would prove nothing, so its presence is a
    // precondition.
    ASSERT_TRUE(AdNetworks::current().isShowing()) << "the advert between runs";
    // These events enter through InputSystem::feed, whereas tap calls Input::keyEvent directly, so
    // the route through the input system is covered too.
    auto* input = engine().system<InputSystem>();
    // Four keys, each pressed and released with a frame apiece, take eight frames, so the advert
    // is still up at the end. Escape would normally leave this scene.
    for (const char* key : {"Escape", "Return", "Down", "Escape"})
        for (bool down : {true, false}) {
            input->feed({InputEvent::Kind::Key, down, 0, {}, key});
            runFrames(1);
        }
    EXPECT_EQ(engine().activeScene().name(), "SelectMap");
    EXPECT_TRUE(AdNetworks::current().isShowing());
    runSeconds(4); // the advert closes by itself
    EXPECT_FALSE(AdNetworks::current().isShowing());
    // The same key now has to work, which shows that the advert was holding it back and that the
    // block ends with it.
    tap("Escape");
    runSeconds(1);
    EXPECT_NE(engine().activeScene().name(), "SelectMap") << "Escape acts again once it closed";
}

} // namespace wr::test

namespace wr::test {

TEST_F(LevelPanelKeysTest, TheArrowsOnThePausePanelDriveNothingBehindIt) {
    launch("");
    tap("Escape");
    runSeconds(0.4);
    ASSERT_TRUE(shown("Canvas/PauseSplash"));
    // Right is a default gas key as well as a menu arrow, so it is the one most likely to reach
    // the vehicle. The gas would move the state on from before_gameplay, which the check below
    // would notice.
    for (const char* key : {"Down", "Right", "Up", "Left", "Right"})
        tap(key);
    EXPECT_EQ(gm().gameState(), GameState::before_gameplay) << "no gas behind the pause panel";
    EXPECT_TRUE(gm().pause);
}

} // namespace wr::test

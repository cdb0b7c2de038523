/*
 * Posts the event for leaving the vehicle and checks how the run's controller answers in different
 * scenes. The answer depends on whether the scene has a bridge, whether the stored setting says
 * its wall stands, and whether this is the start scene. Results are read from the driving panels,
 * the controller's flags and the slow motion's state.
 */
#include "economy/SettingsKeys.h"
#include "run/GameManager.h"
#include "run/RunFixture.h"
#include "ui/GUIManager.h"

namespace wr {
namespace {

using test::RunFixture;

/// A level with a run controller, the driving panels and, when asked, a bridge.
std::string levelObjects(bool bridge) {
    // The array is left open here, so the bridge can be appended before the closing bracket.
    std::string objects = R"([
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "UI", "components": [{"type": "GUIManager", "botomButton": "UI/Bottom",
            "SpeedLine": "UI/Speed", "SpecialSkillLeftSplash": "UI/Skill"}],
         "children": [{"name": "Bottom"}, {"name": "Speed"}, {"name": "Skill"}]})";
    if (bridge)
        objects +=
            R"(, {"name": "Bridge", "tag": "Bridge", "components": [{"type": "bridgeWall"}]})";
    return objects + "]";
}

class OutOfVehicleTest : public RunFixture {
  protected:
    GameManager& level(bool bridge) {
        open("LV0", levelObjects(bridge));
        engine().frame();
        // The panels are switched on after the first frame, so a panel found hidden later was
        // hidden by the event. substr(3) drops the "UI/" prefix, as findChild searches below UI.
        for (const char* p : {"UI/Bottom", "UI/Speed", "UI/Skill"})
            find("UI").findChild(std::string(p).substr(3))->setActive(true);
        return component<GameManager>("GameManager");
    }
    void outOfVehicle() { EventDispatcher::instance()->PostEvent(EventID::OnOutCar); }
    bool shown(const char* child) { return find("UI").findChild(child)->activeSelf(); }
};

TEST_F(OutOfVehicleTest, WithoutABridgeThereIsNoSlowMotion) {
    GameManager& gm = level(false);
    outOfVehicle();
    EXPECT_TRUE(gm.OnoutCar);
    EXPECT_FALSE(gm.ArrowFollowCar);
    EXPECT_FALSE(shown("Bottom"));
    EXPECT_EQ(slow().state, SlowmotionState::none);
}

TEST_F(OutOfVehicleTest, ABridgeWithItsWallSlowsTimeOncePerRun) {
    GameManager& gm = level(true);
    outOfVehicle();
    EXPECT_TRUE(gm.isSlowmotion);
    EXPECT_EQ(slow().state, SlowmotionState::transitionIn);
    EXPECT_FLOAT_EQ(slow().savedParams.targetTimeScaleDuration, GameManager::kOutCarSlowHold);
    engine().runFrames(10);
    outOfVehicle();
    EXPECT_FALSE(slow().isRunning()) << "the second post stops the slow motion, starts none";
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

// The bridge object and its component are still present; the stored 0 alone marks the wall as
// gone. A forgotten setting counts as having a wall, which the test above relies on.
TEST_F(OutOfVehicleTest, ABridgeWithoutItsWallClearsTheDrivingPanelsOnly) {
    Keys::ishaswall.set(0);
    level(true);
    outOfVehicle();
    EXPECT_FALSE(shown("Bottom"));
    EXPECT_FALSE(shown("Speed"));
    EXPECT_FALSE(shown("Skill"));
    EXPECT_EQ(slow().state, SlowmotionState::none);
}

TEST_F(OutOfVehicleTest, TheStartSceneHoldsItsSlowMotionUntilStopped) {
    // Opened directly, because level() uses LV0 and the longer hold belongs to the start scene.
    open("MainGamePlay", levelObjects(true));
    engine().frame();
    outOfVehicle();
    EXPECT_FLOAT_EQ(slow().savedParams.targetTimeScaleDuration, GameManager::kDemoSlowHold);
    runSeconds(30);
    EXPECT_EQ(slow().state, SlowmotionState::duration);
}

} // namespace
} // namespace wr

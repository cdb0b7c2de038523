/*
 * Checks the static RunLink and PanelLink functions in two settings: a scene with no controllers,
 * and one holding a single GameManager. Both tests start from RunFixture, which clears the stored
 * run settings and makes an engine, then open LV0 with only the objects they need. The second test
 * changes state through the links and reads it back from GameManager as well, so both must work on
 * the same state.
 */
#include "core/PanelLink.h"
#include "core/RunCommands.h"
#include "core/RunState.h"
#include "economy/CarsInfoObjectsAble.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "run/GameManager.h"
#include "run/RunFixture.h"

namespace wr::test {
namespace {

using RunLinkTest = RunFixture;

// Lower subsystems call the links from scenes that have no run, level or panel controller (the
// map selection, the loading scene, template tests): every call must be harmless there.
TEST_F(RunLinkTest, WithoutControllersEveryQueryIsEmptyAndEveryCallDoesNothing) {
    open("LV0");
    EXPECT_FALSE(RunLink::exists());
    // The fallback state is before_gameplay, yet isBeforeGameplay() below must still be false:
    // that query also needs a controller to exist.
    EXPECT_EQ(RunLink::gameState(), GameState::before_gameplay);
    EXPECT_FALSE(RunLink::isGameplay());
    EXPECT_FALSE(RunLink::isBeforeGameplay());
    EXPECT_FALSE(RunLink::isPaused());
    EXPECT_EQ(RunLink::playerCtrl(), nullptr);
    EXPECT_EQ(RunLink::playerObject(), nullptr);
    EXPECT_EQ(RunLink::vehicleRecord(), nullptr);
    EXPECT_FALSE(RunLink::bridgeHasWall());
    EXPECT_EQ(RunLink::routineOwner(), nullptr);
    EXPECT_FALSE(RunLink::startTestDrive(nullptr, nullptr));
    const CarsInfoObjectsAble car;
    const PlayerSkinsObjectsAble skin;
    EXPECT_FALSE(RunLink::SetUpCars(car));
    EXPECT_FALSE(RunLink::ResetEquipCar(car));
    EXPECT_FALSE(RunLink::SetUpSkin(skin));
    EXPECT_FALSE(RunLink::ResetEquipSkin(skin));
    for (bool v : {true, false}) {
        RunLink::BottomPopup(v);
        RunLink::SetSpecialSkill(v);
        RunLink::Pause(v);
        RunLink::hasWallOnBridge(v);
        PanelLink::setBtnSkip(v);
        PanelLink::setBtnSkipAtOnce(v);
        PanelLink::isEnableCup(v);
    }
    RunLink::EndGame();
    RunLink::LoadCurrentScene();
    RunLink::SpeciallSkill();
    RunLink::markRunStarted();
    PanelLink::hideDrivingButtons();
    PanelLink::closeRateUs();
    // The two panel queries have opposite fallbacks: without a panel controller the controls count
    // as shown and the special skill panel as hidden.
    EXPECT_TRUE(PanelLink::controlsShown());
    EXPECT_FALSE(PanelLink::specialSkillPanelShown());
    for (const LogLine& line : LogCapture::lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(RunLinkTest, QueriesAndCallsReachTheScenesRunController) {
    open("LV0", R"([{"name": "Run", "components": [{"type": "GameManager"}]}])");
    ASSERT_TRUE(RunLink::exists());
    EXPECT_TRUE(RunLink::isBeforeGameplay());
    EXPECT_EQ(RunLink::routineOwner(), GameManager::_instance.get());
    RunLink::markRunStarted();
    EXPECT_TRUE(RunLink::isGameplay());
    EXPECT_TRUE(GameManager::_instance->isRunGame);
    // Set through the link and read from GameManager, then the other way round with false, so a
    // fixed answer on either side fails.
    RunLink::setIsInMenu(true);
    EXPECT_TRUE(GameManager::isInMenu());
    RunLink::setIsInMenu(false);
    EXPECT_FALSE(RunLink::isInMenu());
}

} // namespace
} // namespace wr::test

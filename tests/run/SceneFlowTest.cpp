// The way through the scenes: the start button leads to the map selection and its play button
// to the first level, both through "Loading"; a restart comes back through it, and a stored level
// that names no scene does not strand the player on the loading screen.
#include "economy/StorageLocal.h"
#include "platform/input/PointerEvents.h"
#include "platform/runtime/Log.h"
#include "run/GameManager.h"
#include "run/InputManager.h"
#include "run/RunFixture.h"
#include "run/btnRunGame.h"
#include "support/EngineFixture.h"
#include "vehicles/SimpleCarController.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

class SceneFlowTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        test::forgetRunSettings();
        startSession(launchOptions("MainGamePlay"), false); // a fresh install: tours unseen
        LogCapture::clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        test::forgetRunSettings();
    }
    /// Runs frames until the active scene is `name` (at most `frames`); true when it is.
    bool reach(const std::string& name, int frames = 30) {
        for (int i = 0; i < frames && engine().activeScene().name() != name; ++i)
            engine().frame();
        return engine().activeScene().name() == name;
    }
};

TEST_F(SceneFlowTest, TheStartButtonLeadsToTheFirstLevelThroughTheMapSelection) {
    engine().runFrames(2);
    EXPECT_TRUE(GameManager::isInMenu());
    ASSERT_TRUE(PointerEvents::postClick("Canvas/Menu/StartButton"));
    ASSERT_TRUE(reach("Loading"));
    ASSERT_TRUE(reach("SelectMap"));
    engine().runFrames(2);
    // The first map is shown and free: its play button is the one offered.
    ASSERT_TRUE(PointerEvents::postClick("Canvas/Details/Buttons/Play"));
    ASSERT_TRUE(reach("Loading"));
    ASSERT_TRUE(reach("LV0"));
    engine().runFrames(2);
    EXPECT_FALSE(GameManager::isInMenu());
    GameManager* gm = GameManager::_instance.get();
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->gameState(), GameState::before_gameplay);
    EXPECT_TRUE(gm->Car);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1) << "the level starts at normal speed";
}

TEST_F(SceneFlowTest, RestartComesBackToTheLevel) {
    StorageLocal::instance()->setCurrentLevel("LV0");
    engine().loadScene("Loading");
    ASSERT_TRUE(reach("LV0"));
    engine().runFrames(2);
    GameManager::_instance->LoadCurrentScene();
    EXPECT_EQ(StorageLocal::instance()->GetCurrentLevel(), "LV0");
    ASSERT_TRUE(reach("Loading"));
    ASSERT_TRUE(reach("LV0"));
    engine().runFrames(2);
    // The input manager of the first visit drives the new vehicle.
    ASSERT_TRUE(InputManager::Instance);
    engine().findObjectOfType<btnRunGame>()->InputGas();
    EXPECT_TRUE(GameManager::_instance->_SimpleCar->GetGasing());
}

TEST_F(SceneFlowTest, AStoredLevelThatIsNoSceneLeadsToTheStartScene) {
    StorageLocal::instance()->setCurrentLevel("LV99");
    engine().loadScene("Loading");
    ASSERT_TRUE(reach("Loading"));
    ASSERT_TRUE(reach("MainGamePlay"));
    EXPECT_TRUE(LogCapture::contains("\"LV99\""));
}

} // namespace
} // namespace wr

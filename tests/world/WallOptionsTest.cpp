// The wall options panel of the level interface, clicked as a player would: it opens, its
// toggle takes the wall off the bridge and stores it, its slider starts at the stored tilt (0
// when never set, while the bridge tilts 11.5 degrees), and its done button closes it.
#include "economy/SettingsKeys.h"
#include "platform/ui/UISlider.h"
#include "ui/LevelUiFixture.h"
#include "world/bridgeWall.h"

namespace wr {
namespace {

class WallOptions : public test::LevelUiFixture {
  protected:
    void openWithBridge() {
        openLevel("LV0", R"([{"name": "Bridge", "tag": "Bridge", "components": [{"type":
            "bridgeWall", "_Wall": "Bridge/Wall", "Trigger": "Bridge/Zone"}], "children": [
            {"name": "Wall", "position": [15, 1]}, {"name": "Zone", "position": [11, 2]}]}])");
        gm().setGameState(GameState::before_gameplay);
    }
    GameObject& wall() { return *engine().find("Bridge")->findChild("Wall"); }
};

TEST_F(WallOptions, TheToggleTakesTheWallOffAndTheSliderShowsTheStoredTilt) {
    openWithBridge();
    EXPECT_NEAR(engine().find("Bridge")->transform().angle(), 11.5f, 1e-3f);
    ASSERT_TRUE(click("OptionSlash/Wall"));
    runSeconds(1);
    ASSERT_TRUE(shown("FixWallSplash"));
    EXPECT_FLOAT_EQ(uiComponent<UISlider>("FixWallSplash/Strength").value, 0)
        << "no stored tilt: the slider shows 0";
    ASSERT_TRUE(click("FixWallSplash/HasWall"));
    engine().frame();
    EXPECT_EQ(Keys::ishaswall.get(), 0);
    EXPECT_FALSE(wall().activeSelf());
    ASSERT_TRUE(click("FixWallSplash/HasWall"));
    engine().frame();
    EXPECT_EQ(Keys::ishaswall.get(), 1);
    EXPECT_TRUE(wall().activeSelf());
    ASSERT_TRUE(click("FixWallSplash/Done"));
    runSeconds(1);
    EXPECT_FALSE(shown("FixWallSplash"));
}

} // namespace
} // namespace wr

// Small parts of the level's interface: the WALL panel's check box agrees with the stored
// choice and the bridge, and the hint bar names the keys bound now.
#include "ui/LevelUiFixture.h"

#include "economy/SettingsKeys.h"
#include "platform/input/Input.h"
#include "platform/ui/UIToggle.h"
#include "ui/UIControlsHint.h"

namespace wr::test {
namespace {

constexpr const char* kBridge = R"([{"name": "Bridge", "tag": "Bridge",
    "components": [{"type": "bridgeWall", "_Wall": "Bridge/Wall"}],
    "children": [{"name": "Wall"}]}])";

class LevelHelpersTest : public LevelUiFixture {
  protected:
    UIToggle& box() { return uiComponent<UIToggle>("FixWallSplash/HasWall"); }
    bool wallStands() { return engine().find("Bridge")->findChild("Wall")->activeSelf(); }
    /// The box, the stored choice and the bridge tell the same.
    void expectAgree(bool hasWall) {
        EXPECT_EQ(box().isOn, hasWall);
        EXPECT_EQ(Keys::ishaswall.get(), hasWall ? 1 : 0);
        EXPECT_EQ(wallStands(), hasWall);
    }
};

TEST_F(LevelHelpersTest, TheWallBoxTheStoredChoiceAndTheBridgeAgree) {
    // Uncheck, ride, restart, check, ride, restart, open the panel.
    openLevel("LV0", kBridge);
    gm().FixWall();
    runSeconds(0.5);
    expectAgree(true);
    ASSERT_TRUE(click("FixWallSplash/HasWall"));
    expectAgree(false);
    for (bool expected : {false, true}) {
        SCOPED_TRACE(expected);
        makeEngine();
        Keys::ishaswall.set(expected ? 1 : 0); // the stored choice, as the last run left it
        openLevel("LV0", kBridge);
        gm().FixWall();
        runSeconds(0.5);
        EXPECT_EQ(box().isOn, expected) << "the restarted level's box shows the stored choice";
    }
    makeEngine();
    Keys::ishaswall.set(0);
    openLevel("LV0", kBridge);
    gm().FixWall();
    runSeconds(0.5);
    expectAgree(false);
    ASSERT_TRUE(click("FixWallSplash/HasWall"));
    expectAgree(true);
}

TEST_F(LevelHelpersTest, TheHintBarNamesTheCurrentKeys) {
    openLevel("LV0");
    Input::bindings().resetToDefaults();
    engine().frame();
    const std::string& hint = uiComponent<UIText>("botomButton/Help").text;
    EXPECT_EQ(hint, "Gas: hold \u2192 or D  |  Brake: Space  |  hold \u2191 or W to aim the throw  "
                    "|  Skill: E or Left Shift  |  R: restart  |  G: ghost  |  P: pause");
    ASSERT_TRUE(Input::bindings().rebind("gas", {"L"}));
    ASSERT_TRUE(Input::bindings().rebind("brake", {"B"}));
    ASSERT_TRUE(Input::bindings().rebind("Reset", {"Backspace", "Left"}));
    engine().frame();
    EXPECT_EQ(uiComponent<UIText>("botomButton/Help").text,
              "Gas: hold L  |  Brake: B  |  hold \u2191 or W to aim the throw  |  Skill: E or "
              "Left Shift  |  Backspace or \u2190: restart  |  G: ghost  |  P: pause");
    Input::bindings().resetToDefaults();
    InputBindings::Map none{{"gas", {}}};
    EXPECT_EQ(UIControlsHint::textFor("{gas} {Other} {", none), "(no key) {Other} {");
}

} // namespace
} // namespace wr::test

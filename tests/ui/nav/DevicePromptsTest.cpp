// The prompts follow the device played last: after a key press the start menu, the settings
// screen and the level's hint bar name keys, after a gamepad press the pad's buttons (as that
// kind of pad labels them), and a key press brings the keys back.
#include "platform/input/Input.h"
#include "ui/LevelUiFixture.h"
#include "ui/MenuFixture.h"
#include "ui/UIControlsHint.h"

namespace wr {
namespace {

/// A press and release of a key or a pad button, a frame each.
template <class Fixture> void pressOn(Fixture& f, const char* name, bool pad) {
    // The press and the release each get a frame of their own, so the engine sees the button go
    // down before it comes up. Any fixture passed in must offer a public frames(int).
    pad ? Input::gamepadButton(name, true) : Input::keyEvent(name, true);
    f.frames(1);
    pad ? Input::gamepadButton(name, false) : Input::keyEvent(name, false);
    f.frames(1);
}

/// Presses that change no screen: a shoulder button and a key no menu reads.
struct Press {
    const char* name;
    bool pad;
};
constexpr Press kPad{"leftshoulder", true}, kKey{"F9", false};

// Forwards the frame stepping publicly, since pressOn is a free function outside the class.
class MenuPrompts : public test::MenuFixture {
  public:
    void frames(int n) { runFrames(n); }
    std::string text(const std::string& path) { return component<UIText>(path).text; }
};

TEST_F(MenuPrompts, TheStartMenuAndTheSettingsNameTheDevicePlayedLast) {
    open("MainGamePlay");
    ASSERT_TRUE(click("Canvas/Menu/SettingsButton"));
    runSeconds(0.3);
    // Both hints are read while the settings are open. The text comes from the component, so the
    // start menu's hint can be checked whether or not the panel covers it.
    const std::string start = "Canvas/Hint", settings = "Canvas/SettingsPn/Card/Controls/Hint";
    // Key, pad, key: the last row repeats the first to show that the prompts switch back and do
    // not stay with the pad once it has been used.
    struct Step {
        Press press;
        const char* start;
        const char* settings;
    } steps[] = {
        {kKey, "Enter to play  -  arrows to choose  -  Esc to go back",
         "press a binding, then the new key or button"},
        {kPad, "A to play  -  d-pad to choose  -  B to go back",
         "A on a binding, then the new button  -  B to go back"},
        {kKey, "Enter to play  -  arrows to choose  -  Esc to go back",
         "press a binding, then the new key or button"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press.name);
        pressOn(*this, s.press.name, s.press.pad);
        // Checked before the texts, so a failure tells a wrongly detected device from a prompt
        // that did not follow it.
        EXPECT_EQ(Input::lastDevice(), s.press.pad ? InputDevice::Gamepad : InputDevice::Keyboard);
        EXPECT_EQ(text(start), s.start);
        EXPECT_EQ(text(settings), s.settings);
    }
}

class HintBarPrompts : public test::LevelUiFixture {
  public:
    void frames(int n) { runFrames(n); }
};

TEST_F(HintBarPrompts, TheLevelsHintBarNamesKeysOrPadButtons) {
    // The hint spells out whatever is bound, so the texts expected below hold only with the
    // default bindings on both sides.
    Input::bindings().resetToDefaults();
    Input::padBindings().resetToDefaults();
    openLevel("LV0");
    // Reads the component afresh on each call, because the text changes with every step.
    auto hint = [&] { return uiComponent<UIText>("botomButton/Help").text; };
    struct Step {
        Press press;
        const char* gas;
        const char* aim;
        bool pause;
    } steps[] = {
        {kKey, "Gas: hold \u2192 or D", "hold \u2191 or W to aim", true},
        {kPad, "Gas: hold A or RT", "hold Y or LB to aim", false},
        {kKey, "Gas: hold \u2192 or D", "hold \u2191 or W to aim", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press.name);
        pressOn(*this, s.press.name, s.press.pad);
        EXPECT_NE(hint().find(s.gas), std::string::npos) << hint();
        EXPECT_NE(hint().find(s.aim), std::string::npos) << hint();
        // Compares presence with expectation, so the pause entry must appear for keys and must be
        // absent for the pad.
        EXPECT_EQ(hint().find("P: pause") != std::string::npos, s.pause)
            << "the pad has no pause button: " << hint();
    }
    // A rebinding shows on the pad's side too.
    pressOn(*this, kPad.name, true);
    // The table ended on a key, hence the pad press above to bring the pad's names back. The
    // binding uses the button's id "b" while the hint shows its label "B", and the bar gets one
    // frame to pick up the change.
    ASSERT_TRUE(Input::padBindings().rebind("gas", {"b"}));
    frames(1);
    EXPECT_NE(hint().find("Gas: hold B"), std::string::npos) << hint();
    // Puts the gas back on its default buttons, so that a later test does not start with it on
    // "b".
    Input::padBindings().resetToDefaults();
}

TEST_F(HintBarPrompts, PadButtonsAreNamedAsTheKindOfPadLabelsThem) {
    // The ids passed to padButtonLabel stay the same in every row and only the labels change:
    // "righttrigger" reads "RT", "R2" or "ZR".
    struct Case {
        PadLayout layout;
        const char* a;
        const char* y;
        const char* rightTrigger;
        const char* back;
        const char* gasHint;
    } cases[] = {
        {PadLayout::Xbox, "A", "Y", "RT", "Back", "Gas: hold A or RT"},
        {PadLayout::PlayStation, "\u2715", "\u25b3", "R2", "Share", "Gas: hold \u2715 or R2"},
        {PadLayout::Nintendo, "A", "Y", "ZR", "\u2212", "Gas: hold A or ZR"},
    };
    Input::padBindings().resetToDefaults();
    openLevel("LV0");
    // The hint bar names pad buttons only after a pad press. One press is enough for all the rows,
    // since changing the layout does not change the device played last.
    pressOn(*this, kPad.name, true);
    for (const Case& c : cases) {
        // Xbox and Nintendo both label the first button "A", so the trigger's label is added to
        // tell their traces apart.
        SCOPED_TRACE(c.a + std::string(" ") + c.rightTrigger);
        Input::setPadLayout(c.layout);
        EXPECT_EQ(Input::padButtonLabel("a"), c.a);
        EXPECT_EQ(Input::padButtonLabel("y"), c.y);
        EXPECT_EQ(Input::padButtonLabel("righttrigger"), c.rightTrigger);
        EXPECT_EQ(Input::padButtonLabel("back"), c.back);
        // The directional pad keeps the same wording on every layout.
        EXPECT_EQ(Input::padButtonLabel("dpup"), "D-pad up");
        // The label lookup answers at once, but the hint bar needs a frame to rewrite its text.
        frames(1);
        std::string hint = uiComponent<UIText>("botomButton/Help").text;
        EXPECT_NE(hint.find(c.gasHint), std::string::npos) << hint;
    }
}

} // namespace
} // namespace wr

// The settings screen: rebinding an action by pressing the new key or pad button, Escape
// cancelling a wait without closing the screen, the reset to defaults, the level's hint
// following the bindings, and the language, text size, reduced motion and colour-safe damage
// options applying at once and kept for the next start.
#include "economy/SettingsKeys.h"
#include "effects/DamageRamp.h"
#include "effects/ScreenShake.h"
#include "platform/input/Input.h"
#include "platform/text/Translations.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UiSystem.h"
#include "ui/MenuFixture.h"
#include "ui/UIControlsHint.h"
#include "ui/settings/UIBindingButton.h"

namespace wr {
namespace {

// The two buttons of the gas row, one for each input side. label() adds "/Text" to reach the words
// on them.
constexpr const char* kGasKeys = "Canvas/SettingsPn/Card/Controls/gas/Keys";
constexpr const char* kGasPad = "Canvas/SettingsPn/Card/Controls/gas/Pad";

class SettingsTest : public test::MenuFixture {
  protected:
    void SetUp() override {
        // The bindings are reset before the scene opens, so the buttons start out showing the
        // defaults that the tests expect.
        Input::bindings().resetToDefaults();
        Input::padBindings().resetToDefaults();
        open("MainGamePlay");
        ASSERT_TRUE(click("Canvas/Menu/SettingsButton"));
        runSeconds(0.3);
        ASSERT_TRUE(shown("Canvas/SettingsPn"));
    }
    void TearDown() override {
        // The tests rebind actions through the shared Input, so the defaults are put back for
        // whatever runs next.
        Input::bindings().resetToDefaults();
        Input::padBindings().resetToDefaults();
        MenuFixture::TearDown();
    }
    // Sends a whole press, down and up with a frame each. Tests that ask whether an action is held
    // send the two halves themselves, since the button is already up when this returns.
    void press(const char* key, bool pad = false) {
        pad ? Input::gamepadButton(key, true) : Input::keyEvent(key, true);
        engine().runFrames(1);
        pad ? Input::gamepadButton(key, false) : Input::keyEvent(key, false);
        engine().runFrames(1);
    }
    std::string label(const std::string& path) { return component<UIText>(path + "/Text").text; }
};

TEST_F(SettingsTest, PressingABindingThenAKeyRebindsTheActionAndTheHintFollows) {
    EXPECT_EQ(label(kGasKeys), "Right / D");
    ASSERT_TRUE(click(kGasKeys));
    // Until a key arrives the button shows the waiting text in place of its binding.
    EXPECT_EQ(label(kGasKeys), UIBindingButton::kWaitText);
    press("G");
    // The new key replaces the whole list, so both Right and D are gone.
    EXPECT_EQ(Input::bindings().keysFor("gas"), std::vector<std::string>{"G"});
    EXPECT_EQ(label(kGasKeys), "G");
    // Only the rebound action changes: {gas} becomes G, while {Direc} still lists its default
    // keys.
    EXPECT_EQ(UIControlsHint::textFor("Gas: hold {gas} | aim: {Direc}", Input::bindings().all()),
              "Gas: hold G | aim: \u2191 or W");
    // Held down across the check, because GetButton reports the action only while its key is
    // pressed.
    Input::keyEvent("G", true);
    engine().runFrames(1);
    EXPECT_TRUE(Input::GetButton("gas")) << "the new key drives the action";
    Input::keyEvent("G", false);
}

TEST_F(SettingsTest, APadButtonRebindsTheGamepadSideOnly) {
    ASSERT_TRUE(click(kGasPad));
    press("G"); // a key does not bind the gamepad side
    // The wait goes on after the ignored key, so the pad press that follows is the one that binds.
    EXPECT_EQ(label(kGasPad), UIBindingButton::kWaitPadText);
    press("b", true);
    EXPECT_EQ(Input::padBindings().buttonsFor("gas"), std::vector<std::string>{"b"});
    // The keyboard's list must come through a pad rebinding untouched.
    EXPECT_EQ(Input::bindings().keysFor("gas"), (std::vector<std::string>{"Right", "D"}));
    Input::gamepadButton("b", true);
    engine().runFrames(1);
    EXPECT_TRUE(Input::GetButton("gas"));
    Input::gamepadButton("b", false);
    Input::gamepadButton("a", true);
    engine().runFrames(1);
    EXPECT_FALSE(Input::GetButton("gas")) << "the old button no longer drives it";
    Input::gamepadButton("a", false);
}

TEST_F(SettingsTest, TheBrakeRowRebindsTheBrakeOnBothSides) {
    const std::string keys = "Canvas/SettingsPn/Card/Controls/brake/Keys";
    const std::string pad = "Canvas/SettingsPn/Card/Controls/brake/Pad";
    EXPECT_EQ(label(keys), "Space");
    EXPECT_EQ(label(pad), "X");
    ASSERT_TRUE(click(keys));
    // The key "B" and the pad button "b" are different inputs that end up with the same label. The
    // table below therefore presses each one to prove that both sides were bound.
    press("B");
    ASSERT_TRUE(click(pad));
    press("b", true);
    EXPECT_EQ(label(keys), "B");
    EXPECT_EQ(label(pad), "B");
    // The two new inputs must brake, and the two defaults they replaced, Space and the pad's x,
    // must not.
    struct Source {
        const char* name;
        bool pad, brakes;
    } sources[] = {
        {"B", false, true}, {"b", true, true}, {"Space", false, false}, {"x", true, false}};
    for (const auto& s : sources) {
        s.pad ? Input::gamepadButton(s.name, true) : Input::keyEvent(s.name, true);
        engine().runFrames(1);
        EXPECT_EQ(Input::GetButton("brake"), s.brakes) << s.name << (s.pad ? " (pad)" : "");
        s.pad ? Input::gamepadButton(s.name, false) : Input::keyEvent(s.name, false);
        // The release needs its own frame, or a brake still held from this row would show up in
        // the next one.
        engine().runFrames(1);
    }
}

TEST_F(SettingsTest, EscapeCancelsAWaitAndOnlyThenClosesTheScreenAndResetRestoresDefaults) {
    ASSERT_TRUE(click(kGasKeys));
    press("Escape");
    EXPECT_EQ(label(kGasKeys), "Right / D") << "cancelled, nothing bound";
    // As long as the screen is given to close at the end of this test, so a screen that was
    // closing would be gone by now.
    runSeconds(0.4);
    EXPECT_TRUE(shown("Canvas/SettingsPn")) << "the cancelling Escape stays in the screen";
    ASSERT_TRUE(click(kGasKeys));
    // Binds something other than the default first, so that the reset has a change to undo.
    press("K");
    ASSERT_TRUE(click("Canvas/SettingsPn/Card/Reset"));
    EXPECT_EQ(Input::bindings().all(), InputBindings::defaults());
    EXPECT_EQ(label(kGasKeys), "Right / D");
    press("Escape");
    runSeconds(0.4);
    EXPECT_FALSE(shown("Canvas/SettingsPn"));
}

TEST_F(SettingsTest, TheAccessibilityOptionsApplyAtOnceAndAreKeptForTheNextStart) {
    const std::string card = "Canvas/SettingsPn/Card/";
    // Reads the text on a row's value button: "TextSize" leads to
    // Canvas/SettingsPn/Card/TextSize/Value/Text.
    auto value = [&](const char* row) { return label(card + row + "/Value"); };
    // The language goes from the system's (English here) through every shipped one.
    EXPECT_EQ(value("Language"), "System (English)");
    // Each click moves one language on. Starting from the system's, six clicks go through en, de,
    // es and back to system, then en and de, which leaves German stored for the restart below.
    struct Step {
        const char* language;
        const char* shown;
        const char* title;
    } steps[] = {{"en", "English", "SETTINGS"},     {"de", "Deutsch", "EINSTELLUNGEN"},
                 {"es", "Espa\u00f1ol", "AJUSTES"}, {"system", "System (English)", "SETTINGS"},
                 {"en", "English", "SETTINGS"},     {"de", "Deutsch", "EINSTELLUNGEN"}};
    for (const Step& st : steps) {
        ASSERT_TRUE(click(card + "Language/Value"));
        EXPECT_EQ(Keys::language.get(), st.language);
        EXPECT_EQ(value("Language"), st.shown);
        // shownText is the text after translation, so the title proves that the new language
        // reached the screen and not just the settings.
        EXPECT_EQ(component<UIText>(card + "Title").shownText(), st.title);
    }
    // The size starts at 100, so the clicks give 125, 150, back round to 100, and 125 again. It is
    // stored in percent, and 125 becomes a scale of 1.25. The list ends on a size other than the
    // default so that the restart can show it was kept.
    for (int size : {125, 150, 100, 125}) {
        ASSERT_TRUE(click(card + "TextSize/Value"));
        EXPECT_EQ(Keys::text_size.get(), size);
        EXPECT_FLOAT_EQ(engine().system<UiSystem>()->textScale(), size / 100.0f);
    }
    EXPECT_TRUE(ScreenShake::Allowed());
    ASSERT_TRUE(click(card + "ReduceMotion"));
    // One toggle stops both the screen shake and the damage flashes, and leaves the colour-safe
    // option alone.
    EXPECT_FALSE(ScreenShake::Allowed());
    EXPECT_FALSE(DamageRamp::flashesAllowed());
    EXPECT_FALSE(DamageRamp::colourSafe());
    ASSERT_TRUE(click(card + "ColourSafe"));
    EXPECT_TRUE(DamageRamp::colourSafe());

    // A new start reads them back: German at 125 %, both toggles on.
    open("MainGamePlay");
    // Checked before the settings screen is opened again, so the stored choices must have been
    // applied by the start itself.
    EXPECT_EQ(Translations::current()->active(), "de");
    EXPECT_FLOAT_EQ(engine().system<UiSystem>()->textScale(), 1.25f);
    ASSERT_TRUE(click("Canvas/Menu/SettingsButton"));
    runSeconds(0.3);
    EXPECT_EQ(value("Language"), "Deutsch");
    EXPECT_EQ(value("TextSize"), "125 %");
    EXPECT_TRUE(component<UIToggle>(card + "ReduceMotion").isOn);
    EXPECT_TRUE(component<UIToggle>(card + "ColourSafe").isOn);
}

TEST_F(SettingsTest, AStoredTextSizeOutOfRangeIsSaidAndTheDefaultUsed) {
    // 150 is a valid size and must load without a warning. 400, 0 and -125 lie outside the range,
    // so each falls back to a scale of 1 and is named in the log.
    struct Case {
        int stored;
        float scale;
        bool warned;
    } cases[] = {{150, 1.5f, false}, {400, 1, true}, {0, 1, true}, {-125, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Keys::text_size.set(c.stored);
        // Saved before the new session starts, so that the start finds the value in the store as
        // it would after a real restart.
        SettingsStore::current().save();
        // Drops earlier lines, so a warning found below can only come from this start.
        LogCapture::clear();
        startSession(launchOptions("MainGamePlay"));
        EXPECT_FLOAT_EQ(engine().system<UiSystem>()->textScale(), c.scale);
        // Works both ways: the warning must name the stored number, as in "text-size" is 400, and
        // must be missing for the valid size.
        EXPECT_EQ(LogCapture::contains("\"text-size\" is " + std::to_string(c.stored)), c.warned);
    }
}

} // namespace
} // namespace wr

/*
 * Checks how raw key, gamepad, mouse and on-screen events become per-frame button state, and how
 * key bindings are changed, stored and restored. Events collect between two calls of
 * Input::snapshot(), and the queries then answer for the frame that the snapshot closed. Input is
 * static state shared by the tests in this process, so the fixtures reset it before each test.
 * Bindings sit between keys and buttons, which is why a rebind can press or release a button
 * although no key moved.
 */
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace wr {
namespace {

// `down` and `up` are edges within one frame and do not follow from `held`: a quick tap gives held
// false with both edges true.
struct Expect {
    bool held, down, up;
};
using Action = std::function<void()>;
struct FrameStep {
    std::vector<Action> actions; // applied between two snapshots
    Expect gas;
};
struct FrameCase {
    const char* name;
    std::vector<FrameStep> frames;
};

// The closure copies the pointer, not the text, so the name must outlive the action; the string
// literals passed here do.
Action key(const char* k, bool down) {
    return [=] { Input::keyEvent(k, down); };
}
// Drives "gas" by its button name, with no key or binding involved, which makes it a second source
// beside the keys.
Action screen(bool held) {
    return [=] { Input::SetVirtualButton("gas", held); };
}
Action pad(const char* b, bool down) {
    return [=] { Input::gamepadButton(b, down); };
}

class InputFrames : public ::testing::Test {
  protected:
    // Without this a key left down by one test would still be held in the next.
    void SetUp() override { Input::reset(); }
};

// A button is held while at least one of its sources is. With "Right" and the on-screen button
// both down, letting "Right" go gives {true, false, false}, and only letting the second go gives
// the up edge.
TEST_F(InputFrames, VirtualButtonFrameRules) {
    const std::vector<FrameCase> cases = {
        {"press then hold then release",
         {{{key("Right", true)}, {true, true, false}},
          {{}, {true, false, false}},
          {{key("Right", false)}, {false, false, true}},
          {{}, {false, false, false}}}},
        {"press and release inside one frame report both",
         {{{key("D", true), key("D", false)}, {false, true, true}}, {{}, {false, false, false}}}},
        {"release and press again inside one frame while held",
         {{{key("Right", true)}, {true, true, false}},
          {{key("Right", false), key("Right", true)}, {true, true, true}}}},
        {"two sources: letting one go keeps the button held",
         {{{key("Right", true), screen(true)}, {true, true, false}},
          {{key("Right", false)}, {true, false, false}},
          {{screen(false)}, {false, false, true}}}},
        {"second bound key while held is no new press",
         {{{key("Right", true)}, {true, true, false}}, {{key("D", true)}, {true, false, false}}}},
        {"unbound key does nothing", {{{key("Left", true)}, {false, false, false}}}},
        {"gamepad a and right trigger are gas",
         {{{pad("a", true)}, {true, true, false}},
          {{pad("righttrigger", true), pad("a", false)}, {true, false, false}},
          {{pad("righttrigger", false)}, {false, false, true}}}},
        {"on-screen button tap", {{{screen(true), screen(false)}, {false, true, true}}}},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole table, and some cases end with a key still held, so each
        // case needs its own reset.
        Input::reset();
        for (size_t f = 0; f < c.frames.size(); ++f) {
            for (auto& a : c.frames[f].actions)
                a();
            // Must come after the frame's actions and before the queries. An empty action list
            // still needs it, because that is what clears the edges of the frame before.
            Input::snapshot();
            const Expect& e = c.frames[f].gas;
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(f));
            EXPECT_EQ(Input::GetButton("gas"), e.held);
            EXPECT_EQ(Input::GetButtonDown("gas"), e.down);
            EXPECT_EQ(Input::GetButtonUp("gas"), e.up);
        }
    }
}

TEST_F(InputFrames, ButtonsAreIndependentAndUnknownNamesAreFalse) {
    Input::keyEvent("Up", true);
    Input::keyEvent("R", true);
    Input::snapshot();
    EXPECT_TRUE(Input::GetButtonDown("Direc"));
    EXPECT_TRUE(Input::GetButtonDown("Reset"));
    EXPECT_FALSE(Input::GetButton("gas"));
    EXPECT_FALSE(Input::GetButton("Gas")); // names are case-sensitive
    EXPECT_FALSE(Input::GetButtonDown("nothing"));
}

TEST_F(InputFrames, TheBrakeButtonIsSpaceOrPadXByDefaultAndSpaceStaysAKey) {
    Input::keyEvent("Space", true);
    Input::snapshot();
    EXPECT_TRUE(Input::GetButton("brake"));
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    // Space is let go and the pad pressed within one frame. The button stays held by its new
    // source while the key itself reports its release.
    Input::keyEvent("Space", false);
    Input::gamepadButton("x", true);
    Input::snapshot();
    EXPECT_TRUE(Input::GetButton("brake"));
    EXPECT_TRUE(Input::GetKeyUp("Space"));
    Input::gamepadButton("x", false);
    Input::snapshot();
    EXPECT_FALSE(Input::GetButton("brake"));
    EXPECT_TRUE(Input::GetButtonUp("brake"));
    EXPECT_FALSE(Input::GetKey("Space")) << "the pad's brake is no key";
}

TEST_F(InputFrames, ReleaseAllLetsGoOfEverySource) {
    Input::keyEvent("Right", true);
    Input::SetVirtualButton("Direc", true);
    Input::mouseButtonEvent(0, true);
    Input::keyEvent("Space", true);
    Input::snapshot();
    // The release is an ordinary input change: it takes the next snapshot to show, and then yields
    // up edges for buttons and mouse alike.
    Input::releaseAll();
    Input::snapshot();
    EXPECT_TRUE(Input::GetButtonUp("gas"));
    EXPECT_TRUE(Input::GetButtonUp("Direc"));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetButton("brake"));
    EXPECT_FALSE(Input::GetButton("gas"));
}

// A mouse axis is the movement between the last two snapshots: x gives 130 - 100 = 30, y gives 200
// - 180 = 20. A snapshot without movement gives 0.
TEST_F(InputFrames, PointerPositionAndAxes) {
    Input::pointerMoved({100, 200});
    Input::snapshot();
    Input::pointerMoved({130, 180});
    Input::snapshot();
    EXPECT_EQ(Input::mousePosition(), (Vec2{130, 180}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 20); // screen y grows downwards, the axis up
    Input::snapshot();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

// ---------------------------------------------------------------- bindings

class Bindings : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::reset();
        LogCapture::clear();
    }
    // Stands for the saved settings; empty until the bindings first write.
    std::optional<std::string> stored;
    // Both closures use the same `stored` and ignore the storage key, so bindings connected later
    // read what earlier ones saved.
    InputBindings::Storage storage() {
        return {[this](const std::string&) { return stored; },
                [this](const std::string&, const std::string& v) { stored = v; }};
    }
};

TEST_F(Bindings, DefaultsRebindAndReset) {
    auto& b = Input::bindings();
    EXPECT_EQ(b.keysFor("gas"), (std::vector<std::string>{"Right", "D"}));
    EXPECT_EQ(b.keysFor("Direc"), (std::vector<std::string>{"Up", "W"}));
    EXPECT_EQ(b.keysFor("Reset"), (std::vector<std::string>{"R"}));
    EXPECT_EQ(b.keysFor("Skill"), (std::vector<std::string>{"E", "Left Shift"}));

    ASSERT_TRUE(b.rebind("gas", {"G"}));
    // "Right" drives nothing at this point, but its held state is still tracked, which the last
    // check relies on.
    Input::keyEvent("Right", true);
    Input::snapshot();
    EXPECT_FALSE(Input::GetButton("gas"));
    Input::keyEvent("G", true);
    Input::snapshot();
    EXPECT_TRUE(Input::GetButtonDown("gas"));

    b.resetToDefaults();
    Input::keyEvent("G", false);
    Input::snapshot();
    EXPECT_TRUE(Input::GetButton("gas")); // Right is still held and drives gas again
}

// No key event follows the rebind; the changed binding alone must produce the up edge at the next
// snapshot.
TEST_F(Bindings, RebindingAHeldKeyAwayReleasesTheButton) {
    Input::keyEvent("Right", true);
    Input::snapshot();
    Input::bindings().rebind("gas", {"G"});
    Input::snapshot();
    EXPECT_TRUE(Input::GetButtonUp("gas"));
}

// A refused rebind fills the error text and leaves the old key list untouched.
TEST_F(Bindings, RejectsUnknownButtonsAndKeys) {
    std::string err;
    EXPECT_FALSE(Input::bindings().rebind("jump", {"J"}, &err));
    EXPECT_NE(err.find("unknown button \"jump\""), std::string::npos);
    EXPECT_FALSE(Input::bindings().rebind("gas", {"F11"}, &err)); // F11 is the fullscreen key
    EXPECT_NE(err.find("\"F11\""), std::string::npos);
    EXPECT_EQ(Input::bindings().keysFor("gas"), (std::vector<std::string>{"Right", "D"}));
}

TEST_F(Bindings, StorageRoundTripAndBadValues) {
    auto& b = Input::bindings();
    b.setStorage(storage());
    // The rebind writes to the storage by itself; there is no separate save call.
    b.rebind("Reset", {"Backspace", "F5"});
    ASSERT_TRUE(stored.has_value());

    // Plays the part of a restart: the bindings can get "Backspace" and "F5" back only by reading
    // `stored`.
    Input::reset();
    Input::bindings().setStorage(storage());
    EXPECT_EQ(Input::bindings().keysFor("Reset"), (std::vector<std::string>{"Backspace", "F5"}));

    const std::vector<std::pair<std::string, std::string>> bad = {
        {"not json", "not a JSON object"},
        {R"({"fly": ["F"]})", "fly: unknown button"},
        {R"({"gas": "Right"})", "gas: expected a list of key names"},
        {R"({"gas": ["NoSuchKey"]})", "gas: expected a list of key names"},
    };
    for (auto& [value, message] : bad) {
        SCOPED_TRACE(value);
        // Set before setStorage() below, because connecting the storage is what reads the value
        // and logs the complaint.
        stored = value;
        LogCapture::clear();
        Input::reset();
        Input::bindings().setStorage(storage());
        EXPECT_TRUE(LogCapture::contains(message));
        // A bad value must leave the complete default set, not a partly changed one.
        EXPECT_EQ(Input::bindings().all(), InputBindings::defaults());
    }
}

} // namespace
} // namespace wr

#pragma once
// The input layer the game reads once per frame: virtual buttons (the project's, named in
// resources/project/InputSettings.json) fed by key bindings, gamepad bindings, on-screen
// buttons and scripts; raw keys; mouse buttons; the pointer position and its motion axes.
//
// Frame rule: GetButtonDown/GetButtonUp report the presses and releases since the previous
// frame's snapshot, so a press and a release inside one frame report both; GetButton is the
// held state at the snapshot.
//
// Text input: while a text field has focus (setTextInput), typed text arrives as UTF-8 in
// textTyped(), and key and pad presses go only to editKeysPressed(), so typed letters, Enter
// and Escape never reach the game's keys, buttons and menu shortcuts. Releases still do.
//
// Gamepad buttons (SDL game controller names) drive virtual buttons through the pad
// bindings; the left stick and d-pad move the pointer and "start" clicks at it.
#include "platform/input/InputBindings.h"
#include "platform/input/PadBindings.h"
#include "platform/runtime/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace wr {

/// Where the player's last press came from.
enum class InputDevice { Keyboard, Gamepad };
/// How the gamepad played last labels its buttons (SDL reports the kind of controller).
enum class PadLayout { Xbox, PlayStation, Nintendo };

class Input {
  public:
    // ---- reading (game code) ----
    /// Held at this frame's snapshot.
    static bool GetButton(std::string_view button);
    /// Pressed since the previous frame.
    static bool GetButtonDown(std::string_view button);
    /// Released since the previous frame.
    static bool GetButtonUp(std::string_view button);
    /// Raw keys by SDL name ("Space", "Right", "D", ...), same frame rule.
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    /// The device of the last key or button press: the keyboard (or the mouse) or a gamepad.
    /// Prompts name that device's keys or buttons.
    static InputDevice lastDevice();
    /// How a gamepad button (SDL name: "a", "leftshoulder", "dpup") is printed on the pad
    /// played last: "A", "LB" on an Xbox layout, "✕", "L1" on a PlayStation one.
    static std::string padButtonLabel(std::string_view button);
    /// The button labels of the pad played last (Xbox until a pad says otherwise).
    static PadLayout padLayout();
    static void setPadLayout(PadLayout layout);
    /// Gamepad buttons also read as keys named this prefix + the SDL button name ("Pad a").
    static constexpr const char* kPadKeyPrefix = "Pad ";
    /// Keys (and "Pad ..." buttons) pressed since the previous frame, in name order.
    static std::vector<std::string> keysPressedThisFrame();
    /// Text typed since the previous frame (UTF-8); empty while text input is off.
    static const std::string& textTyped();
    /// Keys and "Pad ..." buttons pressed since the previous frame while text input was on, in
    /// the order pressed: a text field's editing keys.
    static const std::vector<std::string>& editKeysPressed();
    /// True while a text field takes the keyboard.
    static bool textInput();
    /// Mouse buttons: 0 left (also the first touch), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Pointer position in frame pixels, (0,0) top-left.
    static Vec2 mousePosition();
    /// "Mouse X" / "Mouse Y": pointer motion since the previous frame in pixels (y up).
    static float GetAxis(std::string_view axis);
    /// The key bindings of the virtual buttons (rebind, reset, storage).
    static InputBindings& bindings();
    /// The gamepad bindings of the virtual buttons (rebind, reset, storage).
    static PadBindings& padBindings();
    /// True when the project defines `button`; otherwise an error line, once per button,
    /// naming the project file and the missing field, and `whatFails` (what the game cannot
    /// do without it). For game code to check the buttons it reads.
    static bool requireButton(std::string_view button, std::string_view whatFails);

    // ---- feeding (the input system, the UI, scripts, tests) ----
    /// An on-screen button of the UI held or let go.
    static void SetVirtualButton(std::string_view button, bool held);
    /// A scripted press or release of a virtual button.
    static void scriptButton(std::string_view button, bool held);
    static void keyEvent(std::string_view key, bool down);
    /// A gamepad button by SDL name ("a", "b", "x", "y", "back", "start", "righttrigger", ...).
    static void gamepadButton(std::string_view button, bool down);
    static void mouseButtonEvent(int button, bool down);
    /// Typed text (an SDL text event, a script's "type"); ignored while text input is off.
    static void textEvent(std::string_view utf8);
    /// A text field takes (true) or gives back (false) the keyboard; the window system starts
    /// and stops its text events to match.
    static void setTextInput(bool on);
    static void pointerMoved(Vec2 pixels);
    /// Lets go of everything held (focus lost); the releases show in the next snapshot.
    static void releaseAll();
    /// Ends the input frame: presses and releases since the last snapshot become this frame's.
    static void snapshot();
    /// Forgets all state (a new engine).
    static void reset();
    /// True while a mouse button is held (before the next snapshot).
    static bool anyMouseHeld();
};

} // namespace wr

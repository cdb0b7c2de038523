#pragma once
// One primary input as it reaches the input layer: a key, a gamepad button, a mouse button, a
// pointer move or event, a scripted button or UI click, typed text, a focus change. The input
// system can hand these to a recorder and take them back from a player.
#include "platform/runtime/Math.h"

#include <cstdint>
#include <string>

namespace wr {

struct InputEvent {
    enum class Kind : uint8_t {
        Key,           ///< name: SDL key name; down
        GamepadButton, ///< name: SDL game controller button name; down
        MouseButton,   ///< id: 0 left, 1 right, 2 middle; down
        PointerMoved,  ///< at: pointer position in frame pixels
        PointerDown,   ///< a pointer event for the UI; id: pointer id; at
        PointerUp,
        PointerMove,
        ScriptButton, ///< name: virtual button; down
        Click,        ///< name: UI object path
        Focus,        ///< down: focus lost
        ReleaseAll,   ///< a gamepad went away: everything held is let go
        Wheel,        ///< at.y: notches the mouse wheel turned (away from the player positive)
        Text,         ///< name: typed text (UTF-8) for the focused text field
    };
    static constexpr int kKindCount = 13;

    Kind kind = Kind::Key;
    bool down = false;
    int id = 0;
    Vec2 at;
    std::string name;
};

} // namespace wr

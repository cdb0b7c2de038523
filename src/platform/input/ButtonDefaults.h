#pragma once
// The virtual buttons of the game and their default keys and gamepad buttons, read from
// resources/project/InputSettings.json: {"buttons": {"gas": {"keys": [...], "pad": [...]}}}.
#include "platform/input/InputBindings.h"

#include <filesystem>
#include <string>

namespace wr {

struct ButtonDefaults {
    std::filesystem::path file; ///< where they were read from (for error lines)
    InputBindings::Map keys;    ///< button → default keyboard keys
    InputBindings::Map pad;     ///< button → default gamepad buttons
    /// The buttons' names, comma separated (for error lines).
    std::string namesList() const;
};

/// Reads `file`. A missing or malformed file is an error line naming it and gives no buttons;
/// a malformed button is an error line naming file and button and is left out; an unknown key
/// or pad button is an error line and is left out of its list.
ButtonDefaults loadButtonDefaults(const std::filesystem::path& file);

/// The project's button defaults, read once from resources/project/InputSettings.json.
const ButtonDefaults& projectButtonDefaults();
/// Uses `defaults` as the project's button defaults from now on (a project's settings read from
/// another file); the input layer takes them at its next Input::reset().
void setProjectButtonDefaults(ButtonDefaults defaults);

} // namespace wr

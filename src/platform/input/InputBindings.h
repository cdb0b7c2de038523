#pragma once
// Which keys drive which virtual button. Bindings are settings: they start at the project's
// defaults (resources/project/InputSettings.json), can be rebound and reset, and are kept through a
// storage hook (the settings store plugs in load/save; without one they live only in memory).
// Stored as one string value under kStorageKey: {"gas": ["Right", "D"], ...}.
#include "platform/input/BindingTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace wr {

class InputBindings : public BindingTable {
  public:
    static constexpr const char* kStorageKey = "inputBindings";

    InputBindings();
    /// The default bindings: the project's buttons and their default keys.
    static const Map& defaults();
    /// True for key names that can be bound (SDL's names: "A".."Z", "0".."9", "Up", "Space",
    /// "Return", "Left Shift", "F1".."F12", ...).
    static bool isBindableKey(std::string_view key);
    /// Keys bound to `button` (empty for an unknown button).
    const std::vector<std::string>& keysFor(std::string_view button) const {
        return namesFor(button);
    }
    /// True when `key` drives `button`.
    bool drives(std::string_view key, std::string_view button) const;
};

} // namespace wr

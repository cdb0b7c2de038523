/*
 * Supplies the keyboard side of the shared binding table: which key names can be bound, where the
 * defaults come from, and the storage key and message texts handed to the base class.
 */
#include "platform/input/InputBindings.h"

#include "platform/input/ButtonDefaults.h"

#include <algorithm>
#include <array>

namespace wr {
namespace {

constexpr std::array kNamedKeys{
    "Up",        "Down",      "Left",       "Right",       "Space",     "Return",     "Escape",
    "Tab",       "Backspace", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt",
    "Right Alt", "F1",        "F2",         "F3",          "F4",        "F5",         "F6",
    "F7",        "F8",        "F9",         "F10",         "F12"};

// Holds the address of defaults(), not its result, so building this constant does not read the
// project's settings.
const BindingTable::Rules kKeyRules{InputBindings::kStorageKey,
                                    &InputBindings::defaults,
                                    &InputBindings::isBindableKey,
                                    "is not a key that can be bound",
                                    "key names",
                                    "the default key bindings"};

} // namespace

InputBindings::InputBindings() : BindingTable(kKeyRules) {}

const InputBindings::Map& InputBindings::defaults() {
    return projectButtonDefaults().keys;
}

bool InputBindings::isBindableKey(std::string_view key) {
    // One-character names are settled here, and case matters: "D" passes, "d" fails. Longer names
    // and the empty string go on to the list, which needs an exact match.
    if (key.size() == 1)
        return (key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9');
    return std::find(kNamedKeys.begin(), kNamedKeys.end(), key) != kNamedKeys.end();
}

bool InputBindings::drives(std::string_view key, std::string_view button) const {
    const auto& keys = keysFor(button);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace wr

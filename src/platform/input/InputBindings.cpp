/*
 * Keeps the map from virtual buttons to keys, checks changes to it and passes it to and from the
 * storage hooks. A change made by rebind() or resetToDefaults() is saved first and then announced
 * through onChanged, while setStorage() loads and then announces.
 */
#include "platform/input/InputBindings.h"

#include "platform/input/ButtonDefaults.h"
#include "platform/input/StoredBindings.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace wr {
namespace {

// F11 is not in the list: InputSystem takes it for the fullscreen switch and feeds no key event
// for it.
constexpr std::array kNamedKeys{
    "Up",        "Down",      "Left",       "Right",       "Space",     "Return",     "Escape",
    "Tab",       "Backspace", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt",
    "Right Alt", "F1",        "F2",         "F3",          "F4",        "F5",         "F6",
    "F7",        "F8",        "F9",         "F10",         "F12"};

} // namespace

const InputBindings::Map& InputBindings::defaults() {
    return projectButtonDefaults().keys;
}

bool InputBindings::isBindableKey(std::string_view key) {
    // One-character names must be capital letters or digits, so "D" passes and "d" does not.
    if (key.size() == 1)
        return (key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9');
    return std::find(kNamedKeys.begin(), kNamedKeys.end(), key) != kNamedKeys.end();
}

const std::vector<std::string>& InputBindings::keysFor(std::string_view button) const {
    static const std::vector<std::string> none;
    auto it = map_.find(button);
    return it == map_.end() ? none : it->second;
}

bool InputBindings::drives(std::string_view key, std::string_view button) const {
    const auto& keys = keysFor(button);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool InputBindings::rebind(std::string_view button, std::vector<std::string> keys,
                           std::string* error) {
    auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (!defaults().contains(button))
        return fail("unknown button \"" + std::string(button) +
                    "\" (known: " + projectButtonDefaults().namesList() + ")");
    // All keys are checked before the map is touched, so a refused call changes, saves and
    // announces nothing. An empty list passes and leaves the button without keys.
    for (auto& k : keys)
        if (!isBindableKey(k)) return fail("\"" + k + "\" is not a key that can be bound");
    map_[std::string(button)] = std::move(keys);
    save();
    if (onChanged) onChanged();
    return true;
}

void InputBindings::resetToDefaults() {
    map_ = defaults();
    save();
    if (onChanged) onChanged();
}

void InputBindings::setStorage(Storage storage) {
    storage_ = std::move(storage);
    load();
    if (onChanged) onChanged();
}

void InputBindings::load() {
    if (!storage_.load) return;
    auto text = storage_.load(kStorageKey);
    // With nothing stored, the bindings in use stay as they are.
    if (!text || text->empty()) return;
    StoredBindings::Rules rules{defaults(), isBindableKey, "key names", "the default key bindings"};
    // The map is replaced only when read() gives a result.
    if (auto loaded =
            StoredBindings::read(*text, std::string("settings \"") + kStorageKey + "\"", rules))
        map_ = std::move(*loaded);
}

void InputBindings::save() const {
    if (storage_.save) storage_.save(kStorageKey, StoredBindings::write(map_));
}

} // namespace wr

/*
 * Keeps the live map from virtual buttons to gamepad button names, starting from the project's
 * defaults. A rebind or reset changes the map first, then saves it, then calls the change hook, so
 * the hook sees the new bindings already in place and handed to storage. Attaching storage
 * replaces the map only if the stored text reads back as valid, and calls the hook either way.
 * Without storage the same calls work on the map alone.
 */
#include "platform/input/PadBindings.h"

#include "platform/input/ButtonDefaults.h"
#include "platform/input/StoredBindings.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace wr {
namespace {

constexpr std::array kPadButtons{"a",
                                 "b",
                                 "x",
                                 "y",
                                 "back",
                                 "start",
                                 "leftstick",
                                 "rightstick",
                                 "leftshoulder",
                                 "rightshoulder",
                                 "dpup",
                                 "dpdown",
                                 "dpleft",
                                 "dpright",
                                 "lefttrigger",
                                 "righttrigger"};

} // namespace

const PadBindings::Map& PadBindings::defaults() {
    return projectButtonDefaults().pad;
}

bool PadBindings::isBindablePadButton(std::string_view button) {
    return std::find(kPadButtons.begin(), kPadButtons.end(), button) != kPadButtons.end();
}

// The shared static empty list lets an unknown button return a reference that stays valid. A list
// returned for a known button belongs to the map, so a later rebind changes it in place.
const std::vector<std::string>& PadBindings::buttonsFor(std::string_view button) const {
    static const std::vector<std::string> none;
    auto it = map_.find(button);
    return it == map_.end() ? none : it->second;
}

bool PadBindings::rebind(std::string_view button, std::vector<std::string> pads,
                         std::string* error) {
    auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    // Both checks run before the map is touched, so a refused call leaves bindings and storage as
    // they were and does not call onChanged. An empty `pads` passes and leaves the button with no
    // gamepad binding.
    if (!defaults().contains(button))
        return fail("unknown button \"" + std::string(button) +
                    "\" (known: " + projectButtonDefaults().namesList() + ")");
    for (auto& p : pads)
        if (!isBindablePadButton(p)) return fail("\"" + p + "\" is not a gamepad button");
    map_[std::string(button)] = std::move(pads);
    save();
    if (onChanged) onChanged();
    return true;
}

void PadBindings::resetToDefaults() {
    map_ = defaults();
    save();
    if (onChanged) onChanged();
}

void PadBindings::setStorage(InputBindings::Storage storage) {
    storage_ = std::move(storage);
    load();
    if (onChanged) onChanged();
}

// Missing or empty stored text keeps the current map, which is not reset to the defaults here.
void PadBindings::load() {
    if (!storage_.load) return;
    auto text = storage_.load(kStorageKey);
    if (!text || text->empty()) return;
    StoredBindings::Rules rules{defaults(), isBindablePadButton, "gamepad buttons",
                                "the default gamepad bindings"};
    // The map is replaced only as a whole; a failed read returns nothing and the current bindings
    // stay.
    if (auto loaded =
            StoredBindings::read(*text, std::string("settings \"") + kStorageKey + "\"", rules))
        map_ = std::move(*loaded);
}

void PadBindings::save() const {
    if (storage_.save) storage_.save(kStorageKey, StoredBindings::write(map_));
}

} // namespace wr

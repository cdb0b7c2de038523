/*
 * Looks up, changes and persists the map from buttons to names. A rebind or reset updates the map
 * first, then calls the save hook, then onChanged, so the listener finds the new bindings in
 * place. Plugging in storage loads and notifies, but saves nothing back.
 */
#include "platform/input/BindingTable.h"

#include "platform/input/ButtonDefaults.h"
#include "platform/input/StoredBindings.h"

#include <utility>

namespace wr {

const std::vector<std::string>& BindingTable::namesFor(std::string_view button) const {
    static const std::vector<std::string> none;
    auto it = map_.find(button);
    // The static empty list lets an unknown button return a reference that outlives the call.
    return it == map_.end() ? none : it->second;
}

bool BindingTable::rebind(std::string_view button, std::vector<std::string> names,
                          std::string* error) {
    auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (!rules_.defaults().contains(button))
        return fail("unknown button \"" + std::string(button) +
                    "\" (known: " + projectButtonDefaults().namesList() + ")");
    // All names are checked before the map is touched, so one bad name leaves the old bindings
    // whole.
    for (auto& n : names)
        if (!rules_.bindable(n)) return fail("\"" + n + "\" " + rules_.notBindable);
    map_[std::string(button)] = std::move(names);
    save();
    changed();
    return true;
}

void BindingTable::resetToDefaults() {
    map_ = rules_.defaults();
    save();
    changed();
}

void BindingTable::setStorage(Storage storage) {
    storage_ = std::move(storage);
    load();
    changed();
}

void BindingTable::load() {
    // Only a successful read replaces the map; with no load hook, nothing stored or unreadable
    // text, the bindings in use stay.
    if (!storage_.load) return;
    auto text = storage_.load(rules_.storageKey);
    if (!text || text->empty()) return;
    StoredBindings::Rules rules{rules_.defaults(), rules_.bindable, rules_.boundNames,
                                rules_.defaultsName};
    if (auto loaded = StoredBindings::read(
            *text, std::string("settings \"") + rules_.storageKey + "\"", rules))
        map_ = std::move(*loaded);
}

void BindingTable::save() const {
    if (storage_.save) storage_.save(rules_.storageKey, StoredBindings::write(map_));
}

void BindingTable::changed() {
    if (onChanged) onChanged();
}

} // namespace wr

/*
 * Turns the project's button settings into two maps, button to keys and button to pad buttons,
 * logging what it rejects. The loader checks the outer shape, then hands each button's two lists
 * to one reader that takes the validity test as a function pointer. The project's own result lives
 * in a single slot, filled on first use, which the getter reads and the setter overwrites.
 */
#include "platform/input/ButtonDefaults.h"

#include "platform/input/PadBindings.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProjectFile.h"

namespace wr {
namespace {

constexpr const char* kInputSettings = "InputSettings";

using IsBindable = bool (*)(std::string_view);

/// The names of `field` in `entry` that `bindable` accepts; an error line for each other one.
std::vector<std::string> readNames(const nlohmann::json& entry, const char* field,
                                   IsBindable bindable, const std::string& where) {
    std::vector<std::string> names;
    auto it = entry.find(field);
    // A missing field is treated like one of the wrong type, so "pad" has to be present, even as
    // [], to load without an error line.
    if (it == entry.end() || !it->is_array()) {
        logError(where + "." + field + ": expected a list of names");
        return names;
    }
    for (const auto& name : *it) {
        // The type test has to come first, because get<std::string>() throws on a JSON number or
        // object.
        if (name.is_string() && bindable(name.get<std::string>()))
            names.push_back(name.get<std::string>());
        else
            logError(where + "." + field + ": " + name.dump() + " cannot be bound; left out");
    }
    return names;
}

} // namespace

std::string ButtonDefaults::namesList() const {
    std::string list;
    for (const auto& [button, _] : keys)
        list += (list.empty() ? "" : ", ") + button;
    return list;
}

ButtonDefaults loadButtonDefaults(const std::filesystem::path& file) {
    ButtonDefaults defaults;
    defaults.file = file;
    auto doc = readProjectFile(file);
    if (!doc) {
        logError(file.string() + ": no buttons: the game cannot be driven from keys or pads");
        return defaults;
    }
    auto buttons = doc->find("buttons");
    if (buttons == doc->end() || !buttons->is_object() || buttons->empty()) {
        logError(file.string() + ": buttons: expected an object of buttons; no buttons");
        return defaults;
    }
    for (const auto& [button, entry] : buttons->items()) {
        const std::string where = file.string() + ": buttons." + button;
        if (!entry.is_object()) {
            logError(where + ": expected {\"keys\": [...], \"pad\": [...]}; left out");
            continue;
        }
        // The entry is created even when every name in the list was rejected, so the button stays
        // defined with nothing driving it, and lookups in keys still find it.
        defaults.keys[button] = readNames(entry, "keys", InputBindings::isBindableKey, where);
        defaults.pad[button] = readNames(entry, "pad", PadBindings::isBindablePadButton, where);
    }
    return defaults;
}

namespace {

ButtonDefaults& projectSlot() {
    static ButtonDefaults defaults = loadButtonDefaults(projectFilePath(kInputSettings));
    return defaults;
}

} // namespace

const ButtonDefaults& projectButtonDefaults() {
    return projectSlot();
}

void setProjectButtonDefaults(ButtonDefaults defaults) {
    // If nothing has used the slot yet, this call first loads the project's file and then replaces
    // the result. References from the getter stay valid and see the new contents.
    projectSlot() = std::move(defaults);
}

} // namespace wr

/*
 * Converts binding maps to and from JSON text. Reading starts from the defaults and lays the
 * stored lists over them, but a single bad entry rejects the whole text, so callers never get a
 * partly applied map.
 */
#include "platform/input/StoredBindings.h"

#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

namespace wr::StoredBindings {
namespace {

/// The names of one button's list, or nothing when one is not bindable or not a string.
std::optional<std::vector<std::string>> names(const nlohmann::json& list, const Rules& rules) {
    if (!list.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& n : list) {
        // The type test must come first, since get<std::string>() throws on a JSON value that is
        // not a string.
        if (!n.is_string() || !rules.bindable(n.get<std::string>())) return std::nullopt;
        out.push_back(n.get<std::string>());
    }
    return out;
}

} // namespace

std::optional<Map> read(const std::string& text, const std::string& where, const Rules& rules) {
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logError(where + ": not a JSON object; using " + rules.fallback);
        return std::nullopt;
    }
    // Buttons absent from the text keep their default lists, while a stored empty list replaces
    // the default and leaves that button unbound.
    Map loaded = rules.defaults;
    for (auto& [button, list] : doc.items()) {
        if (!rules.defaults.contains(button)) {
            logError(where + ": " + button + ": unknown button; using " + rules.fallback);
            return std::nullopt;
        }
        auto bound = names(list, rules);
        if (!bound) {
            logError(where + ": " + button + ": expected a list of " + rules.bound + "; using " +
                     rules.fallback);
            return std::nullopt;
        }
        loaded[button] = std::move(*bound);
    }
    return loaded;
}

std::string write(const Map& map) {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [button, list] : map)
        doc[button] = list;
    return doc.dump();
}

} // namespace wr::StoredBindings

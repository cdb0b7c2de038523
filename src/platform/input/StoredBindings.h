#pragma once
// The stored form of a binding map, shared by the key and the gamepad bindings: one JSON object
// {"gas": ["Right", "D"], ...} under a settings key.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wr::StoredBindings {

using Map = std::map<std::string, std::vector<std::string>, std::less<>>;

/// What a stored map may hold: its buttons (the defaults' keys), what can be bound to them,
/// and the words of its error lines ("key names", "key bindings").
struct Rules {
    const Map& defaults;
    std::function<bool(std::string_view)> bindable;
    std::string bound;    ///< what a button's list holds, e.g. "key names"
    std::string fallback; ///< what is used instead of a bad map, e.g. "the default key bindings"
};

/// The map stored as `text` over the defaults, or nothing (with an error line naming
/// `where`) when the text is not such a map.
std::optional<Map> read(const std::string& text, const std::string& where, const Rules& rules);
/// The stored form of `map`.
std::string write(const Map& map);

} // namespace wr::StoredBindings

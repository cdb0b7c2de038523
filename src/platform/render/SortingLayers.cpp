/*
 * Turns sorting layer names into numbers, a layer's number being its position in the project's
 * list. The list is read once, on first use, and is accepted whole or replaced by the default
 * layer alone. Lookups build on that: indexOf reports an unknown name as -1, and resolve turns
 * that into an error line and the default layer.
 */
#include "platform/render/SortingLayers.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/ProjectFile.h"

#include <algorithm>
#include <set>

namespace wr {
namespace {

constexpr const char* kSortingLayersFile = "SortingLayers";

std::vector<std::string> onlyDefault(const std::string& why) {
    logError(why + "; everything draws on the one layer \"" +
             std::string(SortingLayers::kDefaultName) + "\"");
    return {std::string(SortingLayers::kDefaultName)};
}

} // namespace

// The result is never empty and always contains the default layer, which defaultIndex relies on.
std::vector<std::string> SortingLayers::load(const std::filesystem::path& file) {
    auto doc = readProjectFile(file);
    if (!doc) return onlyDefault(file.string() + ": no sorting layers");
    auto list = doc->find("layers");
    if (list == doc->end() || !list->is_array() || list->empty())
        return onlyDefault(file.string() + ": layers: expected a list of layer names");
    std::vector<std::string> layers;
    std::set<std::string> seen;
    for (const auto& name : *list) {
        // The type check must come first, since reading a non-string as a string would throw.
        // insert reports false for a name already seen.
        if (!name.is_string() || name.get<std::string>().empty() ||
            !seen.insert(name.get<std::string>()).second)
            return onlyDefault(file.string() + ": layers: " + name.dump() +
                               " is no name or comes twice");
        layers.push_back(name.get<std::string>());
    }
    if (!seen.contains(std::string(kDefaultName)))
        return onlyDefault(file.string() + ": layers: no \"" + std::string(kDefaultName) +
                           "\" layer");
    return layers;
}

const std::vector<std::string>& SortingLayers::names() {
    // Kept for the whole run, so indices stay stable and later edits to the file have no effect.
    static const std::vector<std::string> layers = load(projectFilePath(kSortingLayersFile));
    return layers;
}

// With the layers Back, Default, Effects this is 1.
int SortingLayers::defaultIndex() {
    static const int index = [] {
        const auto& n = names();
        return static_cast<int>(std::find(n.begin(), n.end(), kDefaultName) - n.begin());
    }();
    return index;
}

int SortingLayers::indexOf(std::string_view name) {
    if (name.empty()) return defaultIndex();
    const auto& n = names();
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

// Logs at each call with an unknown name; owner tells the reader which object to look at.
int SortingLayers::resolve(std::string_view name, std::string_view owner) {
    int i = indexOf(name);
    if (i >= 0) return i;
    std::string known;
    for (const auto& n : names())
        known += (known.empty() ? "" : ", ") + n;
    logError(std::string(owner) + ": unknown sorting layer \"" + std::string(name) +
             "\" (known: " + known + "); drawing on \"Default\"");
    return defaultIndex();
}

} // namespace wr

/*
 * Finds the folder that holds the game's JSON files, then resolves, parses, caches and lists the
 * files under it. The candidate folders come from one ordered list, which the lookup, the
 * constructor's fallback and the error text share. The constructor fixes the root once, and path
 * resolution and listing build on it. Parsed documents stay in a cache and are handed out as
 * pointers into it.
 */
#include "platform/runtime/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace wr {

namespace {

namespace fs = std::filesystem;

/// The folder of the running executable (empty when the system does not say).
fs::path executableDir() {
    // The link exists on Linux; where reading it fails, the empty path makes the caller add no
    // places.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

/// A resource root holds the build list of the game's scenes.
bool holdsResources(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "scenes" / "build_list.json", ec);
}

} // namespace

std::vector<std::filesystem::path> Resources::searchPlaces() {
    std::vector<fs::path> places;
    // An override is the sole candidate, so a wrong value shows up as not found instead of falling
    // back. An empty value counts as unset.
    if (const char* env = std::getenv("WR_RESOURCES"); env && *env) {
        places.emplace_back(env);
        return places;
    }
    fs::path exeDir = executableDir();
    if (exeDir.empty()) return places;
    places.push_back(exeDir / "resources");
    places.push_back((exeDir / WR_INSTALLED_RESOURCES).lexically_normal());
    return places;
}

std::optional<std::filesystem::path> Resources::locate() {
    for (auto& place : searchPlaces())
        if (holdsResources(place)) return place;
    return std::nullopt;
}

std::string Resources::notFoundMessage() {
    std::string text = "cannot find the game's resources; looked in:";
    for (auto& place : searchPlaces())
        text += "\n  " + place.string();
    return text + "\n(set WR_RESOURCES to the resources folder)";
}

Resources::Resources() {
    auto found = locate();
    auto places = searchPlaces();
    // With no match the first candidate still becomes the root, so later errors name a concrete
    // path.
    root_ = found ? *found : places.empty() ? fs::path("resources") : places.front();
}

std::filesystem::path Resources::pathOf(std::string_view relative) const {
    std::filesystem::path p = root_ / std::filesystem::path(relative);
    // "scenes/a" becomes "scenes/a.json", but "scenes/a.5" already has an extension and stays as
    // it is.
    if (!p.has_extension()) p += ".json";
    return p;
}

nlohmann::json Resources::parseJson(std::istream& in, std::string& error) {
    try {
        // Exceptions stay enabled because their text is the error message; the last argument skips
        // comments.
        return nlohmann::json::parse(in, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

bool Resources::exists(std::string_view relative) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(relative), ec);
}

const nlohmann::json* Resources::json(std::string_view relative, std::string* error) {
    // The key is the text as passed, so "a/b" and "a/b.json" are cached separately.
    auto it = cache_.find(relative);
    if (it != cache_.end()) return &it->second;
    // Resource paths never leave the resource root.
    std::string rel(relative);
    if (rel.find("..") != std::string::npos || (!rel.empty() && rel[0] == '/')) {
        if (error) *error = "invalid resource path \"" + rel + "\"";
        return nullptr;
    }
    auto path = pathOf(relative);
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "missing resource \"" + rel + "\" (" + path.string() + ")";
        return nullptr;
    }
    std::string why;
    auto doc = parseJson(in, why);
    if (doc.is_discarded()) {
        if (error) *error = path.string() + ": not valid JSON: " + why;
        return nullptr;
    }
    // Map nodes don't move, so the pointer survives later loads, until the cache is cleared.
    // Failures aren't stored and are tried again.
    return &cache_.emplace(rel, std::move(doc)).first->second;
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    auto dir = root_ / std::filesystem::path(folder);
    // A folder that can't be opened gives an empty list through the error code.
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        out.push_back(std::string(folder) + "/" + e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace wr

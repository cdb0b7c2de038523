/*
 * Builds the path of a settings file and parses such a file, logging a missing or malformed one
 * and returning nothing for it.
 */
#include "platform/runtime/ProjectFile.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Resources.h"

#include <fstream>

namespace wr {

std::filesystem::path projectFilePath(const std::string& name) {
    // Without a located root the first search place is used, so an error line can still name a
    // path; with neither, the path is relative.
    std::filesystem::path root;
    if (auto located = Resources::locate())
        root = *located;
    else if (auto places = Resources::searchPlaces(); !places.empty())
        root = places.front();
    return root / "project" / (name + ".json");
}

std::optional<nlohmann::json> readProjectFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        logError(file.string() + ": missing project file");
        return std::nullopt;
    }
    // false turns parse exceptions into a discarded value, checked below; true skips comments.
    auto doc = nlohmann::json::parse(in, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) {
        logError(file.string() + ": not a valid JSON object");
        return std::nullopt;
    }
    return doc;
}

} // namespace wr

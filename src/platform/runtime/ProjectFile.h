#pragma once
// The project's own settings files, resources/project/<name>.json, read by the engine layer
// for the names a game gives its buttons, layers and the like.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace wr {

/// Path of resources/project/`name`.json in the located resource root.
std::filesystem::path projectFilePath(const std::string& name);

/// Parsed JSON (comments allowed) of `file`; nothing, with an error line naming the file, when
/// it is missing or no valid JSON object.
std::optional<nlohmann::json> readProjectFile(const std::filesystem::path& file);

} // namespace wr

#pragma once
// A custom level as a playable scene: the generated shell every custom level plays in
// (scenes/CustomLevel: camera, plateau, valley, managers, interface) with the theme's camera,
// the record's goal and steps, and every piece placed from its template. The scene is handed
// to the engine's resources under a name of its own, so it loads, restarts and is recorded
// like a shipped level.
#include "editor/LevelDocument.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace wr {

class Engine;
class Resources;

/// The scene name a custom level plays under: the custom level prefix and the level file's
/// hash, so its highscores, ghosts and replays are those of that very file.
std::string customLevelScene(const std::string& fileHash);
/// True for a scene name customLevelScene() makes.
bool isCustomLevelScene(std::string_view scene);
/// The hash a custom level's scene name carries ("" for other scenes).
std::string customLevelHash(std::string_view scene);

/// The scene document of `doc` (from a file with `fileHash`) built on the shell in
/// `resources`; false with `error` when the shell or a backdrop is missing.
bool buildLevelScene(Resources& resources, const LevelDocument& doc, const std::string& fileHash,
                     nlohmann::json& scene, std::string& error);

/// Reads and validates the level file `file`, builds its scene and hands it to `engine`'s
/// resources; the scene's name (customLevelScene), or "" with `error` naming the file and the
/// fault.
std::string prepareCustomLevel(Engine& engine, const std::filesystem::path& file,
                               std::string& error);

/// prepareCustomLevel() for a document not (yet) saved, such as the editor's test ride: the
/// scene is named after the bytes a save would write now, so it is the saved file's scene.
std::string prepareLevelDocument(Engine& engine, const LevelDocument& doc, std::string& error);

} // namespace wr

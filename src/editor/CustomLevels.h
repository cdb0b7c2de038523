#pragma once
// Custom levels in the game: choosing one to play (no map of the catalogue is current, so no
// map's missions pay), and the level files of the data folder's levels/ with their best scores.
#include <filesystem>
#include <string>
#include <vector>

namespace wr {

class Engine;

/// One level file of the levels folder.
struct CustomLevelEntry {
    std::filesystem::path file;
    std::string name;  ///< the level's name, or the problem when the file is refused
    std::string scene; ///< its scene name (customLevelScene), "" when refused
    int32_t bestScore = 0;
    bool valid = false;
};

/// Sets the game up to play the custom level scene `scene`: no map current and no free trial
/// (a custom level pays its fixed gold and no mission rewards), `scene` stored as the current
/// level (the HUD's BEST and the saved best score are the level file's own) and the game out
/// of the menu.
void chooseCustomLevel(const std::string& scene);

/// Reads the level file `file`, hands its scene to `engine`, and chooses it (see
/// chooseCustomLevel); the scene name, or "" with `error` naming the file and the fault.
std::string openCustomLevel(Engine& engine, const std::filesystem::path& file, std::string& error);

/// For a replay of the level scene `replayLevel`: when it is a custom level, the level file
/// it plays on. With `levelFile` named, that file must be the very one the replay was made on
/// (the same hash); otherwise the levels folder of `dataDir` is searched and `levelFile` set.
/// Empty when the replay can play (or is no custom level's), else why not: the file changed
/// since, or is not there.
std::string findReplayLevelFile(const std::string& replayLevel,
                                const std::filesystem::path& dataDir, std::string& levelFile);

/// Every "*.json" of `folder`, sorted by file name, each read and validated.
std::vector<CustomLevelEntry> listCustomLevels(const std::filesystem::path& folder);

} // namespace wr

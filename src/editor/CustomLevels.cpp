/*
 * Makes a level file playable, finds the file a replay needs and lists a folder's level files. A
 * file is tied to its scene by its hash: the scene name is built from the hash, so the replay
 * search and the stored best score follow the content and not the file name. Opening a level
 * prepares its scene first and only then changes the game's state.
 */
#include "editor/CustomLevels.h"

#include "core/RunCommands.h"
#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "economy/StorageLocal.h"
#include "editor/LevelFile.h"
#include "editor/LevelScene.h"
#include "platform/settings/SettingsStore.h"

#include <algorithm>

namespace wr {

void chooseCustomLevel(const std::string& scene) {
    LogicManager::instance()->setIsFreeTrial(false);
    LogicManager::instance()->CurrrentMap = nullptr;
    StorageLocal::instance()->setCurrentLevel(scene);
    RunLink::setIsInMenu(false);
    SettingsStore::current().save();
}

std::string openCustomLevel(Engine& engine, const std::filesystem::path& file, std::string& error) {
    std::string scene = prepareCustomLevel(engine, file, error);
    // An empty scene name means the file could not be prepared; the earlier choice of level then
    // stays as it was.
    if (!scene.empty()) chooseCustomLevel(scene);
    return scene;
}

std::string findReplayLevelFile(const std::string& replayLevel,
                                const std::filesystem::path& dataDir, std::string& levelFile) {
    if (!isCustomLevelScene(replayLevel)) return {};
    const std::string wanted = customLevelHash(replayLevel);
    if (!levelFile.empty()) {
        LevelDocument doc;
        LevelFileInfo info;
        std::string error;
        if (!readLevelFile(levelFile, doc, info, error)) return error;
        // The named file passes on its hash alone, so a renamed or moved copy still plays.
        if (info.hash == wanted) return {};
        return levelFile + ": the level file has changed since the replay was made (the " +
               "replay's level has the hash " + wanted + ", the file " + info.hash + ")";
    }
    const auto folder = levelsFolder(dataDir);
    // Refused files are skipped. Should two files hold the same content, the first in file name
    // order is taken.
    for (const CustomLevelEntry& e : listCustomLevels(folder))
        if (e.valid && e.scene == replayLevel) {
            levelFile = e.file.string();
            return {};
        }
    return "its custom level (a level file with the hash " + wanted + ") is not in " +
           folder.string() + ": the file is missing or has changed since the replay was made";
}

std::vector<CustomLevelEntry> listCustomLevels(const std::filesystem::path& folder) {
    std::vector<CustomLevelEntry> out;
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing: the loop ends and
    // the list holds what was read so far, possibly nothing.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        CustomLevelEntry e;
        e.file = it->path();
        LevelDocument doc;
        LevelFileInfo info;
        std::string error;
        e.valid = readLevelFile(e.file, doc, info, error);
        e.name = e.valid ? doc.record.name : error;
        if (e.valid) {
            e.scene = customLevelScene(info.hash);
            e.bestScore = Keys::_Score.get(e.scene);
        }
        out.push_back(std::move(e));
    }
    // Directory iteration has no specified order, so sorting keeps the list stable between calls.
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.file.filename() < b.file.filename(); });
    return out;
}

} // namespace wr

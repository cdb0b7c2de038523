/*
 * Decides whether a replay file can be played here and connects it to the two ways of playing it.
 * A headless launch gets the recorded level, the file and in-memory settings put into its options,
 * and its report is judged by `verdict` afterwards. A windowed launch is checked in the same way
 * but left unchanged, and `startViewer` loads the file again once the engine has a viewer.
 * Problems travel as text, with an empty string meaning success.
 */
#include "replay/ReplayLaunch.h"

#include "core/SceneNames.h"
#include "platform/runtime/Engine.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayViewer.h"

#include <algorithm>

namespace wr {
namespace {
constexpr const char* kMenuScene = "MainGamePlay";
}

std::string ReplayLaunch::prepare(const std::string& file, LaunchOptions& options, long& frames) {
    ReplayLoad load = ReplayFile::load(file);
    if (!load.replay) return load.error;
    if (std::string why = ReplayFile::incompatibility(*load.replay); !why.empty())
        return file + ": " + why;
    Resources resources;
    if (std::string why =
            levelProblem(load.replay->level, Engine::readBuildList(resources), options.levelFile);
        !why.empty())
        return file + ": " + why;
    // A windowed game starts in its start menu and plays the replay in the viewer, so nothing
    // of the level is set up for the player.
    if (!options.headless) return {};
    options.scene = load.replay->level;
    options.replayFile = file;
    options.memorySettings = true;
    frames = static_cast<long>(load.replay->frames());
    return {};
}

void ReplayLaunch::startViewer(const std::string& file) {
    ReplayLoad load = ReplayFile::load(file);
    ReplayViewer* viewer = ReplayViewer::current();
    if (load.replay && viewer) viewer->play(std::move(*load.replay), kMenuScene);
}

std::string ReplayLaunch::levelProblem(const std::string& level,
                                       const std::vector<std::string>& buildList) {
    // Tested before the numbered levels so that a custom level gets the hint about its level file
    // instead of the general refusal.
    if (level.rfind(scenes::kCustomLevelPrefix, 0) == 0)
        return "its level is a custom level (\"" + level +
               "\"): play it with its level file, wreckride --replay FILE LEVEL.json";
    const std::string prefix = scenes::kLevelPrefix;
    // The size test demands at least one character after the prefix and the search rejects a
    // non-digit there: "LV12" passes, "LV" and "LV1b" do not. The build list must then hold the
    // exact name.
    bool named = level.size() > prefix.size() && level.rfind(prefix, 0) == 0 &&
                 level.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    if (named && std::find(buildList.begin(), buildList.end(), level) != buildList.end()) return {};
    return "its level \"" + level + "\" is not a level of this game";
}

std::string ReplayLaunch::levelProblem(const std::string& level,
                                       const std::vector<std::string>& buildList,
                                       const std::string& levelFile) {
    if (!levelFile.empty() && level.rfind(scenes::kCustomLevelPrefix, 0) == 0) return {};
    return levelProblem(level, buildList);
}

std::string ReplayLaunch::verdict(const nlohmann::json& report) {
    auto it = report.find("replay");
    // A recorder's report also has a "replay" section, but without "matches", so that key tells a
    // playback from a recording.
    if (it == report.end() || !it->contains("matches")) return "the replay was not played";
    const auto& r = *it;
    if (!r.value("finished", false)) return "the replay stopped before its last frame";
    if (r.value("matches", false)) return {};
    return "the end state differs from the recorded one (recorded " +
           r.value("recorded_state_hash", std::string()) + ", played " +
           r.value("state_hash", std::string()) + ")";
}

} // namespace wr

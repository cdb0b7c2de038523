/*
 * Turns a replay file into launch options before the game starts and judges the report after a
 * headless playback. Headless games play the file through ReplayPlayer for a fixed number of
 * frames; windowed ones start in its level and hand it to the viewer.
 */
#include "replay/ReplayLaunch.h"

#include "replay/ReplayFile.h"
#include "replay/ReplayViewer.h"

namespace wr {
namespace {
constexpr const char* kMenuScene = "MainGamePlay";
}

std::string ReplayLaunch::prepare(const std::string& file, LaunchOptions& options, long& frames) {
    ReplayLoad load = ReplayFile::load(file);
    if (!load.replay) return load.error;
    if (std::string why = ReplayFile::incompatibility(*load.replay); !why.empty())
        return file + ": " + why;
    options.scene = load.replay->level;
    // `frames` and the replay options stay untouched for a windowed game; only the scene has
    // changed.
    if (!options.headless) return {}; // the viewer plays it inside the running game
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

std::string ReplayLaunch::verdict(const nlohmann::json& report) {
    auto it = report.find("replay");
    // A report about a recorded run has a "replay" entry too, but without "matches".
    if (it == report.end() || !it->contains("matches")) return "the replay was not played";
    const auto& r = *it;
    // Checked first, because an unfinished replay also reports "matches" as false.
    if (!r.value("finished", false)) return "the replay stopped before its last frame";
    if (r.value("matches", false)) return {};
    return "the end state differs from the recorded one (recorded " +
           r.value("recorded_state_hash", std::string()) + ", played " +
           r.value("state_hash", std::string()) + ")";
}

} // namespace wr

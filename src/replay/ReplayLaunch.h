#pragma once
// Launching the game with --replay FILE: the replay's level, settings in memory only, and
// (headless) exactly the recorded frames.
#include "platform/runtime/Launch.h"

#include <string>
#include <vector>

namespace wr {

class ReplayLaunch {
  public:
    /// Sets `options` up to play `file`; `frames` becomes the recorded frame count when
    /// headless. Returns the reason when the file cannot be played (damaged, foreign, other
    /// version, not of a level), empty when it can. A windowed game starts normally in its
    /// start menu and plays it in the replay viewer (see `startViewer`).
    static std::string prepare(const std::string& file, LaunchOptions& options, long& frames);
    /// A windowed game, just started: opens `file` in the replay viewer (leaving goes to the
    /// start menu).
    static void startViewer(const std::string& file);
    /// Why a replay of `level` cannot be played by a game whose build list is `buildList`: a
    /// replay plays only a level ("LV" and its number) of that list. Empty when it can.
    static std::string levelProblem(const std::string& level,
                                    const std::vector<std::string>& buildList);
    /// levelProblem() for a launch that names `levelFile`: a custom level's replay plays on it
    /// (the launch checked that it is the replay's very file).
    static std::string levelProblem(const std::string& level,
                                    const std::vector<std::string>& buildList,
                                    const std::string& levelFile);
    /// After a headless playback: empty when the end state matched, else what differed.
    static std::string verdict(const nlohmann::json& report);
};

} // namespace wr

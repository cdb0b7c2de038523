#pragma once
// Launching the game with --replay FILE: the replay's level, settings in memory only, and
// (headless) exactly the recorded frames.
#include "platform/runtime/Launch.h"

#include <string>

namespace wr {

class ReplayLaunch {
  public:
    /// Sets `options` up to play `file`; `frames` becomes the recorded frame count when
    /// headless. Returns the reason when the file cannot be played (damaged, foreign, other
    /// version), empty when it can.
    static std::string prepare(const std::string& file, LaunchOptions& options, long& frames);
    /// After a headless playback: empty when the end state matched, else what differed.
    static std::string verdict(const nlohmann::json& report);
};

} // namespace wr

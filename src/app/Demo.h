#pragma once
// The demonstration shown where there is no display: a scripted crash run of the first level,
// a picture of the crash and a short summary for people.
#include "platform/runtime/Launch.h"

#include <nlohmann/json.hpp>

#include <string>

namespace wr {

class StopSignals;

/// Plays the demo run with `options` (scene and input are the demo's own) and prints the
/// summary; writes the JSON report to `reportFile` when it is not empty. A stop signal that
/// `stop` (when given) receives ends the run early, still saved and reported. Returns the exit
/// status.
int runDemo(LaunchOptions options, const std::string& reportFile, StopSignals* stop = nullptr);

/// The people-readable summary of a run report (level and vehicle by the names of the running
/// game's catalogue, flight, score, gold).
std::string demoSummary(const nlohmann::json& report, const std::string& screenshot);

} // namespace wr

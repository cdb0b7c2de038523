#pragma once
// One run of the level tuner: a level entered as the map selection leaves it (its map current,
// so its rewards apply), with one vehicle bought and equipped, one input style, one seed, and
// its first-time preview seen or not; played headless through the game's own loop to the end.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace wr {

/// What to run.
struct RunSetup {
    int level = 0;       ///< map number: the scene "LV<level>"
    std::string vehicle; ///< vehicle record id, e.g. "car_standart"
    std::string style;   ///< a tuner style name (tune/TuneStyle.h)
    uint64_t seed = 1;
    bool previewSeen = true; ///< false: a first visit, the preview tour plays
};

/// The setup as JSON fields (level, vehicle, style, seed, preview_seen).
nlohmann::json setupJson(const RunSetup& setup);

/// Longest run the tuner waits for: two minutes of game.
inline constexpr long kTuneFrameLimit = 120 * 60;
/// A run without input never starts; it is watched for 40 s of game, through the preview tour
/// and whatever the level does by itself.
inline constexpr long kIdleFrameLimit = 40 * 60;

/// Plays `setup` in this process and returns its result line: the setup's fields, then
/// "ended" (the run ended by itself), "frames", "gold" (earned), "score", "distance",
/// "height", "air_time", "fractures", "kills", "steps" (the road map's step at the end),
/// "reached" (every step some mission named, ascending), "goal" (the goal's progress),
/// "goal_units" (the reward units the goal counted), "errors" (error lines logged). `scratch` is a
/// folder for the run's input script. On a run that cannot start: the setup's fields and "error".
nlohmann::json runTuneSetup(const RunSetup& setup, const std::filesystem::path& scratch);

} // namespace wr

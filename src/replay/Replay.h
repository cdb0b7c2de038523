#pragma once
// A recorded level run: what it was played with, and every frame's real time and primary
// inputs from the level load to the end of the run, so the same build plays it back exactly.
#include "platform/input/InputEvent.h"
#include "platform/runtime/Time.h"
#include "platform/settings/SettingsStore.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wr {

/// One primary input and the frame of the run (0 = the first frame after the load) it came in.
struct ReplayInput {
    uint32_t frame = 0;
    InputEvent event;
};

/// How the run went, for lists and the highscore table.
struct ReplayResult {
    int32_t score = 0;
    float distance = 0;
    float airTime = 0;
    int32_t fractures = 0;
};

struct Replay {
    // ---- what it was played with ----
    std::string gameVersion;
    std::string contentVersion;
    std::string level;
    std::string vehicle;
    std::string skin;
    bool wallOnBridge = true;
    float wallRate = 0;
    std::string date; ///< UTC, "YYYY-MM-DD HH:MM:SS"
    /// The day ("YYYY-MM-DD") of the daily challenge this run rode; "" for an ordinary run.
    std::string challenge;
    int frameWidth = 0, frameHeight = 0;
    // ---- what the playback needs, exactly ----
    uint64_t seed = 0;
    /// The score already counted when the run started: a restarted run keeps the points of the
    /// try before it until its end-of-run screen.
    int32_t startScore = 0;
    ClockState clock;
    std::map<std::string, SettingValue, std::less<>> settings;
    std::vector<double> frameTimes;
    std::vector<ReplayInput> inputs;
    /// The score after each frame, kept in memory by the recorder (not in files): finds the
    /// hardest hit for a clip of the run just played.
    std::vector<int32_t> scoreByFrame;
    // ---- how it ended ----
    std::string endStateHash;
    ReplayResult result;

    /// Frames of the run.
    size_t frames() const { return frameTimes.size(); }
    /// Game seconds the run lasted at time scale 1 (the sum of the frame times).
    double seconds() const;
};

} // namespace wr

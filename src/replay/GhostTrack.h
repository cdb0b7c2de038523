#pragma once
// The ghost of a run: what its rider and vehicle looked like in every frame (each sprite's
// pose) and how far the rider had gone, sampled while the run was played live. Drawing it
// needs no physics at all. Kept per highscore table (a level, or a daily challenge's day)
// beside the replays (ghosts/<table>.ghost) with the date and score of the run it belongs to.
#include "platform/runtime/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wr {

/// One sprite of the rider or the vehicle, as it is drawn.
struct GhostPart {
    std::string sprite;
    std::string sortingLayer;
    int32_t order = 0;
    Vec2 scale{1, 1}; ///< lossy scale, flips included
    Color color;      ///< the renderer's tint (the skin's colour)
    bool operator==(const GhostPart&) const = default;
};

/// Where one part was in one frame.
struct GhostPose {
    uint32_t part = 0; ///< index into `GhostTrack::parts`
    Vec2 position;
    float angle = 0; ///< degrees
};

/// One sampled frame: its time since the run's level loaded and its poses.
struct GhostFrame {
    double seconds = 0; ///< game seconds simulated since the load
    float distance = 0; ///< metres the rider had gone past the ramp
    uint32_t firstPose = 0;
    uint32_t poseCount = 0;
};

struct GhostTrack {
    static constexpr const char* kFolder = "ghosts";
    static constexpr const char* kExtension = ".ghost";

    std::string level;
    std::string runDate; ///< the replay's date, to match it with the level's best run
    int32_t runScore = 0;
    /// Simulated seconds from the load to the start of the run proper (-1: it never started).
    double runStart = -1;
    std::vector<GhostPart> parts;
    std::vector<GhostFrame> frames;
    std::vector<GhostPose> poses;

    bool empty() const { return frames.empty(); }
    /// The index of `part`, adding it when new.
    uint32_t partIndex(const GhostPart& part);
    /// Starts a frame at `seconds`; poses added next belong to it.
    void beginFrame(double seconds, float distance);
    void addPose(GhostPose pose);
    /// The last frame at or before `seconds` (0 when it lies before the first one).
    size_t frameAt(double seconds) const;

    /// The file of the ghost of highscore table `table` in the data folder `dataDir`.
    static std::filesystem::path fileFor(const std::filesystem::path& dataDir,
                                         const std::string& table);
    /// Bytes of the file format.
    std::string encode() const;
    /// A track from `bytes`; empty with `error` naming `file` and what is wrong.
    static std::optional<GhostTrack> decode(const std::string& bytes, const std::string& file,
                                            std::string& error);
    /// Writes the track atomically (a temporary file then a rename); false with `error`.
    bool save(const std::filesystem::path& file, std::string& error) const;
    /// Reads a track file; empty with `error` (also when the file is missing).
    static std::optional<GhostTrack> load(const std::filesystem::path& file, std::string& error);
};

} // namespace wr

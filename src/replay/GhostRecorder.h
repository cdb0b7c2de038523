#pragma once
// Samples the ghost track of every recorded level run: each frame, after the game has moved
// everything, the pose of every sprite of the rider and the vehicle and the rider's distance.
// It only reads transforms, so the run itself is untouched. When the run becomes the level's
// best, the track is kept as the level's ghost: encoded and written on a worker thread, so the
// frame that ends the run does not wait for it; the write is finished (and a failure logged)
// before the next scene loads, which may show that ghost.
#include "platform/runtime/EngineSystem.h"
#include "replay/GhostTrack.h"

#include <filesystem>
#include <future>
#include <optional>
#include <unordered_map>

namespace wr {

class Engine;
class ReplayRecorder;
class SpriteRenderer;
struct Replay;

class GhostRecorder : public EngineSystem {
  public:
    GhostRecorder(Engine& engine, const ReplayRecorder& recorder);
    ~GhostRecorder() override;

    /// The track of the run being recorded, or of the last one.
    const GhostTrack& track() const { return track_; }
    /// Keeps the track of `replay` (the run just recorded) as its level's ghost under
    /// `dataDir`, written in the background; false when the track is not of that run.
    bool keep(const Replay& replay, const std::filesystem::path& dataDir);
    /// Waits for a ghost being written; false (with an error line) when it could not be.
    bool finishWriting();

    /// The live rider's distance past the ramp in metres (none outside a level run).
    static std::optional<float> liveDistance();
    /// The physics clock: game seconds simulated so far. A ghost is timed by it, so pauses,
    /// slow motion and the frame rate keep it in step with the live run.
    static double simulatedSeconds(const Engine& engine);

    void sceneUnloaded() override;
    void sceneLoaded() override;
    void presentation() override;
    void shutdown() override;

  private:
    void sample();
    void addPart(SpriteRenderer& renderer);

    Engine& engine_;
    const ReplayRecorder& recorder_;
    GhostTrack track_;
    bool sampling_ = false;
    double loadedAt_ = 0;
    std::unordered_map<const SpriteRenderer*, uint32_t> partOf_;
    /// The ghost being written: "" when written, else why not.
    std::future<std::string> writing_;
};

} // namespace wr

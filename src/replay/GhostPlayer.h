#pragma once
// Shows the ghost of the level's best run during a live level run: its rider and vehicle drawn
// translucent from the kept track, at the same simulated time since the level loaded, with the
// ghost's distance against the live rider's at the top of the screen. It draws only; nothing of the
// live run (bodies, score, gold, state) is touched. The setting "ghost" switches it, and the
// "Ghost" button toggles that setting during a run.
#include "platform/render/Drawable.h"
#include "platform/runtime/EngineSystem.h"
#include "replay/GhostTrack.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wr {

class Engine;
class ReplayLibrary;
struct Sprite;

class GhostPlayer : public EngineSystem, public Drawable {
  public:
    static constexpr const char* kToggleButton = "Ghost";
    /// The ghost's colour: every sprite colour is washed towards it and takes its opacity.
    static constexpr Color kTint{0.75f, 0.9f, 1.0f, 0.45f};

    /// Ghosts are read from `dataDir`; the best runs come from `library`.
    GhostPlayer(Engine& engine, const ReplayLibrary& library, std::filesystem::path dataDir);
    ~GhostPlayer() override;

    /// The ghost player of the running game, if any.
    static GhostPlayer* current();

    /// True when the current level run has a ghost (shown or not).
    bool loaded() const { return track_.has_value(); }
    /// True when the ghost is drawn now (loaded and the setting on).
    bool showing() const;
    /// The ghost's frame shown now.
    size_t frame() const { return frame_; }
    /// The moment of the ghost's run shown when the live run is `now` simulated seconds past
    /// its load and began at `liveStart` (-1: not yet): both runs start together, and before
    /// the live one does the ghost waits at its own start.
    static double ghostSeconds(const GhostTrack& track, double now, double liveStart);
    /// The ghost's distance now, in metres (0 without a ghost).
    float ghostDistance() const;
    /// The label of the distances: "GHOST 12 m  ·  YOU 10 m".
    static std::string distanceLabel(float ghost, float live);
    /// Turns the setting "ghost" over.
    static void toggle();

    void sceneLoaded() override;
    void presentation() override;
    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override { return showing(); }

  private:
    /// The ghost of the best run of highscore table `table` (a run of `level`), if kept.
    std::optional<GhostTrack> bestGhostOf(const std::string& table, const std::string& level) const;
    void drawLabel(DrawList& out, const ViewInfo& view) const;

    Engine& engine_;
    const ReplayLibrary& library_;
    std::filesystem::path dataDir_;
    std::optional<GhostTrack> track_;
    std::vector<const Sprite*> sprites_; ///< per part of the track (null: not found)
    std::vector<int> layers_;            ///< per part: the sorting layer's index
    double loadedAt_ = 0;
    double liveStart_ = -1; ///< when the live run began, simulated seconds past the load
    size_t frame_ = 0;
    float liveDistance_ = 0;
};

} // namespace wr

#pragma once
// Plays a recorded run back: before the level loads it puts the recorded clock values, random
// state and settings in place; each frame the input system takes the recorded inputs of that
// frame instead of live ones, under a clock that returns the recorded frame times. At the last
// recorded frame it notes the state hash, which matches the recorded one when the run was
// reproduced bit for bit. From the level load on, the run plays in a sandbox: no analytics,
// screenshots or links of the player's.
#include "platform/runtime/EngineSystem.h"
#include "replay/Replay.h"

#include <memory>
#include <string>
#include <vector>

namespace wr {

class Engine;
class PlaybackSandbox;

class ReplayPlayer : public EngineSystem {
  public:
    /// `returnToLive`: once the replay is over, live input and the system clock take over
    /// (a windowed game); otherwise the replay's last inputs stay the last.
    ReplayPlayer(Engine& engine, Replay replay, bool returnToLive);
    ~ReplayPlayer() override;

    const Replay& replay() const { return replay_; }
    /// The frame of the run being played (0 = the first after the load).
    long frame() const;
    /// True once the last recorded frame has run.
    bool finished() const { return finished_; }
    /// The state hash at the last recorded frame ("" before).
    const std::string& endStateHash() const { return endStateHash_; }
    bool matches() const { return finished_ && endStateHash_ == replay_.endStateHash; }

    /// Puts the recorded settings into the settings store in use.
    static void loadSettings(const Replay& replay);
    /// What the run started from besides its settings: the map of its level current (as the
    /// level's play button leaves it) and the score it started with. Only memory changes.
    static void loadRunStart(const Replay& replay);

    void sceneUnloaded() override;
    void render() override;
    void shutdown() override;

  private:
    std::vector<InputEvent> due();
    InputEvent scaled(InputEvent e) const;
    void finish();

    Engine& engine_;
    Replay replay_;
    bool returnToLive_;
    bool started_ = false;
    bool finished_ = false;
    size_t nextInput_ = 0;
    std::string endStateHash_;
    std::unique_ptr<PlaybackSandbox> sandbox_;
};

} // namespace wr

#pragma once
// Records every level run: where a level scene loads it keeps the clock values, the random
// generator's state and a copy of the settings; then every frame's real time and primary
// inputs; when the run ends, the end state hash and the result. Finished replays go to the
// listeners (the replay library keeps the ones worth keeping).
#include "platform/runtime/EngineSystem.h"
#include "replay/Replay.h"

#include <functional>
#include <optional>
#include <vector>

namespace wr {

class Engine;

class ReplayRecorder : public EngineSystem {
  public:
    using Listener = std::function<void(const Replay&)>;

    explicit ReplayRecorder(Engine& engine);
    ~ReplayRecorder() override;

    /// True from a level load to the end of its run.
    bool recording() const { return current_.has_value(); }
    /// The last run recorded to its end in this engine.
    const std::optional<Replay>& lastRecorded() const { return last_; }
    /// While suspended (the instant replay plays), level loads start no recording.
    void setSuspended(bool suspended) {
        suspended_ = suspended;
        if (suspended) current_.reset();
    }
    /// Calls `listener` with every finished recording (until the recorder dies).
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    void sceneUnloaded() override;
    void sceneLoaded() override;
    void inputSnapshot() override;
    void render() override;
    void shutdown() override;

  private:
    struct Start {
        ClockState clock;
        uint64_t seed = 0;
        std::map<std::string, SettingValue, std::less<>> settings;
    };
    void begin();
    void finish();
    void fillEnd(Replay& r) const;
    uint32_t frameIndex() const;

    Engine& engine_;
    Start start_;
    std::optional<Replay> current_;
    std::optional<Replay> last_;
    long endsAtStart_ = 0;
    bool suspended_ = false;
    std::vector<Listener> listeners_;
};

} // namespace wr

#pragma once
// Feeds the input layer once per frame: SDL events in windowed runs (keyboard, mouse, touch,
// game controllers, window focus and close), a replayed --input script, then the snapshot.
// Headless runs have no event source; scripts and tests feed Input directly.
#include "platform/input/InputScript.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Launch.h"

#include <memory>
#include <optional>

namespace wr {

class Engine;

class InputSystem : public EngineSystem {
  public:
    InputSystem(Engine& engine, const LaunchOptions& options);
    ~InputSystem() override;

    void inputSnapshot() override;

    /// Replays `script` from now on (its errors, if any, are logged and it is not used).
    bool useScript(InputScript script);
    /// The app lost focus or was minimised (true) or came back (false): releases every held
    /// input and tells the engine.
    void setFocusLost(bool lost);
    bool paused() const { return paused_; }

  private:
    struct SdlSource;
    void playScript();

    Engine& engine_;
    std::unique_ptr<SdlSource> sdl_;
    std::optional<InputScriptPlayer> script_;
    bool paused_ = false;
};

/// Adds the input system (keyboard, pads, the --input script) to `engine`.
void installInput(Engine& engine, const LaunchOptions& options);

} // namespace wr

#pragma once
// Feeds the input layer once per frame: SDL events in windowed runs (keyboard, mouse, touch,
// game controllers, window focus and close), a replayed --input script, then the snapshot.
// Headless runs have no event source; scripts and tests feed Input directly.
#include "platform/input/InputEvent.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Launch.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wr {

class Engine;

class InputSystem : public EngineSystem {
  public:
    InputSystem(Engine& engine, const LaunchOptions& options);
    ~InputSystem() override;

    void inputSnapshot() override;

    /// Replays `script` from now on (its errors, if any, are logged and it is not used).
    bool useScript(InputScript script);
    /// The launch is over: script steps it never reached are a problem of the launch (logged
    /// and noted in RunProblems), as a script that was not used.
    void finishScript();
    /// The app lost focus or was minimised (true) or came back (false): releases every held
    /// input and tells the engine.
    void setFocusLost(bool lost);
    bool paused() const { return paused_; }

    /// Sees every primary input the game takes (SDL events and the --input script), in order.
    using Tap = std::function<void(const InputEvent&)>;
    /// Hands over the inputs of this frame in place of the live ones.
    using Playback = std::function<std::vector<InputEvent>()>;
    /// Sets (or, with an empty function, removes) the observer of primary input.
    void setTap(Tap tap);
    /// While set, live input and the script no longer reach the game: each snapshot applies
    /// what `playback` returns for this frame instead. An empty function returns to live input.
    /// `live`, when set, receives the live input meanwhile (a replay viewer's own controls).
    void setPlayback(Playback playback, Tap live = {});
    /// Held frames still pump the window's events (to the live receiver of a playback).
    void heldFrame() override;
    /// Applies one primary input to the input layer (or the UI for pointer events and clicks).
    void apply(const InputEvent& e);
    /// Takes one primary input as a device or the script gives it: to the replay's live
    /// receiver during a playback, dropped when an advert takes it, else seen by the tap and
    /// applied.
    void feed(const InputEvent& e);

  private:
    struct SdlSource;
    void playScript();
    /// A press of a key or button while an advert is on screen (the advert takes it).
    static bool takenByAdvert(const InputEvent& e);
    std::string clickSource() const;

    Engine& engine_;
    std::unique_ptr<SdlSource> sdl_;
    std::optional<InputScriptPlayer> script_;
    bool paused_ = false;
    Tap tap_;
    Playback playback_;
    Tap live_;
};

/// Adds the input system (keyboard, pads, the --input script) to `engine`.
void installInput(Engine& engine, const LaunchOptions& options);

} // namespace wr

#pragma once
// Engine services that join the frame loop (physics, input, presentation, rendering).

namespace wr {

class GameObject;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// One physics step of `dt` game seconds, after the physics-step moments.
    virtual void physicsStep(float /*dt*/) {}
    /// Takes this frame's input snapshot (after the physics steps).
    virtual void inputSnapshot() {}
    /// A held frame (the game stands still): take live input that is not the game's.
    virtual void heldFrame() {}
    /// Camera rig, animation and UI layout (after the late moments).
    virtual void presentation() {}
    /// Draws the frame.
    virtual void render() {}
    /// Called for every object about to be freed (children first), so services drop it.
    virtual void objectDestroyed(GameObject& /*object*/) {}
    /// Called when an object's activation in the hierarchy or its layer changes.
    virtual void objectChanged(GameObject& /*object*/) {}
    /// During a scene switch: the old scene is gone, the new one's objects do not exist yet.
    virtual void sceneUnloaded() {}
    /// After a scene switch, when the new scene's objects exist.
    virtual void sceneLoaded() {}
    /// Before the engine tears down.
    virtual void shutdown() {}
    /// The app was paused (true) or resumed (false), after the components were told.
    virtual void appPaused(bool /*paused*/) {}
};

} // namespace wr

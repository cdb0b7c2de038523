#pragma once
// Steps every camera rig once per frame, after the game's late moments.
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/EngineSystem.h"

namespace wr {

class CameraRig;
class Engine;
struct LaunchOptions;

class CameraRigSystem : public EngineSystem {
  public:
    /// Takes in the rigs that exist already; later ones join when they are created.
    explicit CameraRigSystem(Engine& engine);
    void presentation() override;
    /// The rigs this system steps.
    ComponentRegistry<CameraRig>& rigs() { return rigs_; }
    /// The camera rig system of the current engine, or nullptr.
    static CameraRigSystem* current();

  private:
    Engine& engine_;
    ComponentRegistry<CameraRig> rigs_;
};

/// Adds the camera rig system to `engine`.
void installCameraRig(Engine& engine, const LaunchOptions& options);

} // namespace wr

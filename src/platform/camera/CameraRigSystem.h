#pragma once
// Steps every camera rig once per frame, after the game's late moments.
#include "platform/runtime/EngineSystem.h"

namespace wr {

class Engine;

class CameraRigSystem : public EngineSystem {
  public:
    explicit CameraRigSystem(Engine& engine) : engine_(engine) {}
    void presentation() override;

  private:
    Engine& engine_;
};

} // namespace wr

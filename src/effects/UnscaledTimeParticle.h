#pragma once
// Lets its object's particle system run at real speed while the game is slowed below half
// speed: every frame it adds the real frame time on top of the engine's scaled advance.
#include "platform/render/ParticleSystem.h"

namespace wr {

class UnscaledTimeParticle : public Component {
  public:
    static constexpr float kSlowBelow = 0.5f; ///< time scale under which it acts

    Ref<ParticleSystem> par; ///< the particle system on the same object

    void onStart() override;
    void onUpdate() override;
};

} // namespace wr

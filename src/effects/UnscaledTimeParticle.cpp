/*
 * Finds the particle system once at start, then pushes it forward by unscaled time on slowed
 * frames; with none found, updates do nothing.
 */
#include "effects/UnscaledTimeParticle.h"

#include "platform/runtime/Engine.h"

namespace wr {

void UnscaledTimeParticle::onStart() {
    par.reset(gameObject().getComponent<ParticleSystem>());
}

void UnscaledTimeParticle::onUpdate() {
    const Time& t = engine().time();
    if (t.timeScale < kSlowBelow && par) par->Simulate(t.unscaledDeltaTime, true, false);
}

WR_REGISTER_COMPONENT(UnscaledTimeParticle);

} // namespace wr

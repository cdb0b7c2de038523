/*
 * Polls the particle systems from a routine begun at each enabling, and ends the object when none
 * is alive.
 */
#include "effects/EffectDestroy.h"

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Engine.h"

namespace wr {

void EffectDestroy::onEnable() {
    startRoutine(CheckIfAlive());
}

Routine EffectDestroy::CheckIfAlive() {
    while (true) {
        co_await Wait::seconds(kCheckInterval);
        auto* ps = gameObject().getComponentInChildren<ParticleSystem>();
        // A missing particle system counts as finished, so such an object ends at the first check.
        if (ps && ps->IsAlive(true)) continue;
        if (OnlyDeactivate)
            gameObject().setActive(false);
        else
            engine().destroy(gameObject());
        co_return;
    }
}

WR_REGISTER_COMPONENT(EffectDestroy);

} // namespace wr

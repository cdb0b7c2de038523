/*
 * Polls the particles from a routine started at each enabling and, once none live, pools,
 * deactivates or destroys the object.
 */
#include "effects/EffectDestroy.h"

#include "effects/SimplePool.h"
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
        // An object without a particle system counts as finished.
        if (ps && ps->IsAlive(true)) continue;
        // Without a pool to return to, the other two endings still apply.
        SimplePool* pool = ReturnToPool ? SimplePool::Instance() : nullptr;
        if (pool)
            pool->PoolObject(gameObject());
        else if (OnlyDeactivate)
            gameObject().setActive(false);
        else
            engine().destroy(gameObject());
        co_return;
    }
}

WR_REGISTER_COMPONENT(EffectDestroy);

} // namespace wr

/*
 * Schedules the effect's return to its pool on each summon and scales its particles from values
 * recorded at creation.
 */
#include "effects/HitParticle.h"

#include "core/CoroutineManager.h"

namespace wr {

void HitParticle::onCreate() {
    PooledObject::onCreate();
    for (auto& p : ps) {
        if (!p) continue;
        originalSize = p->startSize.max;
        originalSpeed = p->startSpeed.max;
    }
    OnSummon();
}

void HitParticle::Create() {
    PooledObject::Create();
    OnSummon();
}

void HitParticle::OnSummon() {
    Ref<HitParticle> self(this);
    CoroutineManager::instance()->RunAction(
        [self] {
            if (self) self->Push();
        },
        destroyDelay);
}

void HitParticle::SetupParticle(Vec3 position, Quat rotation, float percent) {
    transform().setPosition(position);
    transform().setRotation(rotation);
    for (auto& p : ps) {
        if (!p) continue;
        // Scales the recorded value, not the current one, so repeated reuse does not compound. A
        // recorded size of 2 at percent 0.5 gives 2 * 0.5 * 2.5 = 2.5.
        p->startSize = p->startSize.withMax(originalSize * percent * kSetupScale);
        p->startSpeed = p->startSpeed.withMax(originalSpeed * percent * kSetupScale);
    }
}

} // namespace wr

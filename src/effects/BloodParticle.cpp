#include "effects/BloodParticle.h"

#include "core/CoroutineManager.h"

namespace wr {

void BloodParticle::onCreate() {
    PooledObject::onCreate();
    for (auto& p : ps) {
        if (!p) continue;
        originalSize = p->startSize.max;
        originalSpeed = p->startSpeed.max;
    }
    OnSummon();
}

void BloodParticle::Create() {
    PooledObject::Create();
    OnSummon();
}

void BloodParticle::OnSummon() {
    Ref<BloodParticle> self(this);
    CoroutineManager::instance()->RunAction(
        [self] {
            if (self) self->Push();
        },
        destroyDelay);
}

void BloodParticle::SetupParticle(Vec3 position, Quat rotation, float percent) {
    transform().setPosition(position);
    transform().setRotation(rotation);
    for (auto& p : ps) {
        if (!p) continue;
        p->startSize = p->startSize.withMax(originalSize * percent * kSetupScale);
        p->startSpeed = p->startSpeed.withMax(originalSpeed * percent * kSetupScale);
    }
}

WR_REGISTER_COMPONENT(BloodParticle);

} // namespace wr

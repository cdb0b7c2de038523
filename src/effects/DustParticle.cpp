#include "effects/DustParticle.h"

#include "core/CoroutineManager.h"
#include "platform/runtime/Engine.h"

namespace wr {

void DustParticle::onCreate() {
    PooledObject::onCreate();
    engine().dontDestroyOnLoad(gameObject());
    for (auto& p : ps) {
        if (!p) continue;
        originalSize = p->startSize.max;
        originalSpeed = p->startSpeed.max;
    }
    OnSummon();
}

void DustParticle::Create() {
    PooledObject::Create();
    OnSummon();
}

void DustParticle::OnSummon() {
    Ref<DustParticle> self(this);
    CoroutineManager::instance()->RunAction(
        [self] {
            if (self) self->Push();
        },
        destroyDelay);
}

void DustParticle::SetupParticle(Vec3 position, Quat rotation, float percent) {
    transform().setPosition(position);
    transform().setRotation(rotation);
    for (auto& p : ps) {
        if (!p) continue;
        p->startSize = p->startSize.withMax(originalSize * percent * kSetupScale);
        p->startSpeed = p->startSpeed.withMax(originalSpeed * percent * kSetupScale);
    }
}

WR_REGISTER_COMPONENT(DustParticle);

} // namespace wr

#include "stickman/StickmanPlayerParticle.h"

#include "core/EventDispatcher.h"

namespace wr {

void StickmanPlayerParticle::onStart() {
    RegisterListener(this, EventID::OnCarCollisionWall,
                     &StickmanPlayerParticle::OnCarCollisionWallEvent);
}

void StickmanPlayerParticle::onDestroy() {
    if (auto* bus = EventDispatcher::InstanceIfExist())
        bus->RemoveListener(
            EventID::OnCarCollisionWall,
            EventListener::bind(this, &StickmanPlayerParticle::OnCarCollisionWallEvent));
}

void StickmanPlayerParticle::OnCarCollisionWallEvent(const EventParam&) {
    if (isActive) return;
    isActive = true;
    if (ParticleEffect.empty()) return;
    for (auto& point : ListTransformEffect) {
        if (!point) continue;
        Vec3 p = point->transform().position();
        engine().instantiate(ParticleEffect, Vec3(p.x, p.y, 0), Quat{});
    }
}

WR_REGISTER_COMPONENT(StickmanPlayerParticle);

} // namespace wr

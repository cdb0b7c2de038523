/*
 * Places the configured effect at the rider's effect points on the vehicle's first wall hit, with
 * isActive keeping it to one time.
 */
#include "stickman/StickmanPlayerParticle.h"

#include "core/EventDispatcher.h"
#include "economy/SettingsKeys.h"
#include "effects/EffectsReport.h"

#include <filesystem>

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
    // Set before the checks below, so the first hit uses up the effect even when blood is off or
    // no template is set.
    isActive = true;
    if (ParticleEffect.empty()) return;
    // Only the last part of the path is compared, so a path ending in "/Blood" gives "Blood".
    std::string key = std::filesystem::path(ParticleEffect.path).filename().string();
    if (key == kBloodKey && Keys::blood_enabled.get() != 1) return; // blood switched off
    for (auto& point : ListTransformEffect) {
        if (!point) continue;
        Vec3 p = point->transform().position();
        if (engine().instantiate(ParticleEffect, Vec3(p.x, p.y, 0), Quat{}))
            EffectsReport::placed(key);
    }
}

WR_REGISTER_COMPONENT(StickmanPlayerParticle);

} // namespace wr

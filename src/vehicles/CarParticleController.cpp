#include "vehicles/CarParticleController.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "vehicles/SimpleCarController.h"

#include <cmath>

namespace wr {

WR_REGISTER_COMPONENT(CarParticleController);

void CarParticleController::reflect(TypeBuilder<CarParticleController>& t) {
    using C = CarParticleController;
    t.field("ParticleSmokoEffect", &C::ParticleSmokoEffect)
        .field("TransFormParticle", &C::TransFormParticle);
}

Quat CarParticleController::sideViewRotation(float degreesAboutX, float degreesAboutY) {
    // Where the local forward (+z) axis points after the two turns; its side-view part is the
    // direction the effect faces.
    const float ax = degreesAboutX * kDegToRad, ay = degreesAboutY * kDegToRad;
    const Vec2 forward{std::sin(ay) * std::cos(ax), -std::sin(ax)};
    return Quat::fromZ(std::atan2(forward.y, forward.x) * kRadToDeg);
}

void CarParticleController::onStart() {
    Simple = gameObject().getComponent<SimpleCarController>();
}

GameObject* CarParticleController::spawnSmoke(Quat rotation) {
    if (smokeMissing_) return nullptr;
    if (ParticleSmokoEffect.empty()) {
        logWarning(gameObject().path() + ": CarParticleController.ParticleSmokoEffect: no "
                                         "smoke template set; the vehicle makes no smoke");
        smokeMissing_ = true;
        return nullptr;
    }
    Vec3 at =
        TransFormParticle ? TransFormParticle->transform().position() : transform().position();
    GameObject* smoke = engine().instantiate(ParticleSmokoEffect, at, rotation);
    if (!smoke) {
        smokeMissing_ = true; // the engine named the file; one line is enough
        return nullptr;
    }
    smoke->setParent(&gameObject(), true);
    return smoke;
}

void CarParticleController::onUpdate() {
    if (!Simple) return;
    const bool dead = Simple->GetIsDeath();
    // Throttle held: create the smoke once, later show it (unless dead) or make it again.
    if (Simple->GetGasing()) {
        if (!isactived) {
            Parti = spawnSmoke(sideViewRotation(kSmokeDegreesAboutX, kSmokeDegreesAboutY));
            isactived = true;
        } else if (Parti) {
            Parti->setActive(true);
            if (dead) Parti->setActive(false);
            return;
        } else {
            Parti = spawnSmoke(Quat{});
        }
    }
    // Throttle released.
    if (!Simple->GetGasing() && Parti) Parti->setActive(false);
    // Dead.
    if (dead && Parti) Parti->setActive(false);
}

} // namespace wr

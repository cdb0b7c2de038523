/*
 * Turns a hard contact with a body on the chosen layers into a shove and a spray of blood. The
 * contact's damage value both decides whether anything happens and scales the push. The layer then
 * picks the path: the thrown rider cries and is pushed through the player controller, while
 * another body gets a force on its own rigid body.
 */
#include "world/traps/TrapBehaviourScript1.h"

#include "core/RunState.h"
#include "effects/EffectsManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Random.h"
#include "stickman/PhysicsUtils.h"
#include "stickman/PlayerController.h"
#include "world/WorldEffects.h"

#include <cmath>

namespace wr {
namespace {
constexpr float kCryVolumeMin = 0.1f, kCryVolumeMax = 1;
constexpr float kCryPitchMin = 0.6f, kCryPitchMax = 1;
constexpr float kCryTimeDelay = 0.5f;
} // namespace

void TrapBehaviourScript1::onCollisionBegin(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other || !LayerCollision.contains(other->layer())) return;
    float d = PhysicsUtils::GetDamageByCollision(collision);
    Vec2 u = (other->transform().position() - transform().position()).xy().normalized();
    // The limit itself is too weak: 1.5 does nothing, while 2 pushes an ordinary body with 2 * 25
    // = 50.
    if (d <= kMinDamage) return;
    Vec2 swapped{u.y, u.x};
    if (other->layer() == Layers::nameToLayer(kRiderOutLayer)) {
        hurtRider(d, swapped);
    } else if (auto* body = other->getComponent<Rigidbody2D>()) {
        body->addForce(swapped * (d * kBodyPush));
    }
    bleed(collision);
}

void TrapBehaviourScript1::hurtRider(float d, Vec2 push) {
    Audio::playEffect("bone-crack");
    if (auto* sounds = EffectsManager::instance()) {
        SoundPlaySettings s{Random::range(kCryVolumeMin, kCryVolumeMax),
                            Random::range(kCryPitchMin, kCryPitchMax)};
        sounds->PlaySoundOnce(sounds->GetPlayerRandomScreamSoundName(), s, kCryTimeDelay);
    }
    if (PlayerController* rider = RunLink::playerCtrl())
        rider->SetVerticalForce(d * kRiderPush, Vec3(push));
}

void TrapBehaviourScript1::bleed(const Collision& collision) {
    if (collision.contactCount == 0) return;
    const ContactPoint2D& c = collision.getContact(0);
    Vec2 n = c.normal.normalized();
    // The blood stands one unit off the contact along the normal and is turned the same way, in
    // degrees: a normal of (0, 1) gives 90.
    WorldEffects::Place("Blood", Vec3(c.point + n), std::atan2(n.y, n.x) * kRadToDeg);
}

WR_REGISTER_COMPONENT(TrapBehaviourScript1);

} // namespace wr

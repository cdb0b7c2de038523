/*
 * Turns a trigger contact on the chosen layers into a bite: sounds, blood, a disabled joint, and a
 * pause in the hunt of the SharkMovement found above it at start. That pause is run by
 * SharkMovement::DelayCanFinding.
 */
#include "world/water/SharkHeadController.h"

#include "effects/EffectsManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "world/WorldEffects.h"
#include "world/water/SharkMovement.h"

#include <cmath>

namespace wr {
namespace {

void cry() {
    auto* sounds = EffectsManager::instance();
    if (!sounds) return;
    using H = SharkHeadController;
    SoundPlaySettings s{Random::range(H::kCryVolumeMin, H::kCryVolumeMax),
                        Random::range(H::kCryPitchMin, H::kCryPitchMax)};
    sounds->PlaySoundOnce(sounds->GetPlayerRandomScreamSoundName(), s, H::kCryTimeDelay);
}

} // namespace

void SharkHeadController::onStart() {
    sharkMove.reset(gameObject().getComponentInParent<SharkMovement>());
    if (!sharkMove)
        logError(gameObject().path() + ": SharkHeadController: no SharkMovement above it");
}

void SharkHeadController::onTriggerBegin(Collider& other) {
    if (!layers.contains(other.gameObject().layer())) return;
    bite(other.gameObject());
}

// The victim's part comes first and needs no SharkMovement; a head without one still bites, but
// has no hunt to pause.
void SharkHeadController::bite(GameObject& victim) {
    cry();
    Audio::playEffect("bone-crack");
    Vec3 at = victim.transform().position();
    WorldEffects::Place("Blood", at, std::atan2(at.y, at.x) * kRadToDeg);
    // Only a hinge on the touched object itself is disabled; a victim without one just bleeds.
    if (auto* joint = victim.getComponent<HingeJoint2D>()) joint->setEnabled(false);
    if (!sharkMove) return;
    sharkMove->Canflip = false;
    sharkMove->DelayCanFinding();
}

WR_REGISTER_COMPONENT(SharkHeadController);

} // namespace wr

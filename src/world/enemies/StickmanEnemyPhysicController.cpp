/*
 * Turns a limb's contacts into colour flashes. Start-up takes the flash colour from the parent
 * enemy and hides the skeleton sprite. A contact during play is then evaluated, and a visible one
 * asks the limb for its own fade and, outside the cooldown, flashes the skeleton white.
 */
#include "world/enemies/StickmanEnemyPhysicController.h"

#include "core/RunState.h"
#include "effects/DamageRamp.h"
#include "stickman/ColorAnimations.h"
#include "stickman/LimbHitEvaluation.h"
#include "world/enemies/EnemyController.h"
#include "world/enemies/StickmanEnemyPhysicLimb.h"

namespace wr {
namespace {
constexpr Color kBonesInvisible{0, 0, 0, 0};
constexpr Color kBonesWhite{1, 1, 1, 1};
} // namespace

void StickmanEnemyPhysicController::onStart() {
    enemyController.reset(gameObject().getComponentInParent<EnemyController>());
    if (enemyController) collisionDamageParameters.maxDamageColor = enemyController->MaxDamageColor;
    isDisplaybones = false;
    if (bones) {
        bones->setActive(true);
        bonesSprite.reset(bones->getComponent<SpriteRenderer>());
    }
    if (bonesSprite) bonesSprite->color = kBonesInvisible;
}

void StickmanEnemyPhysicController::GetLimbCollisionDamage(const CollisionDamageArgs& args,
                                                           StickmanEnemyPhysicLimb& limb) {
    if (!RunLink::isGameplay()) return;
    LimbHit hit = EvaluateLimbHit(args.collision, collisionDamageParameters);
    if (!hit.visible) return;
    // The fade starts from the colour on screen, so it does not jump. Its target is mixed from the
    // normal colour: a blend of 0.5 gives the colour halfway to the damage colour.
    Color current = limb.spriterender ? limb.spriterender->color : limb.normalLimbColor;
    Color flash = lerp(limb.normalLimbColor, collisionDamageParameters.maxDamageColor, hit.blend);
    limb.DamageColorAnimation(current, flash, hit.transitionIn, hit.transitionOut);
    // The blend doubles as the skeleton's fade time. This step runs even when the limb refused its
    // flash because a fade was already running.
    if (!isDisplaybones) flashBones(hit.blend);
}

void StickmanEnemyPhysicController::flashBones(float fadeTime) {
    // The cooldown starts even when no flash can be shown.
    startRoutine(bonesCooldown());
    if (!bonesSprite || !DamageRamp::flashesAllowed()) return;
    bonesSprite->color = kBonesWhite;
    startRoutine(BonesFade(bonesSprite, kBonesHiddenColor, 0, fadeTime));
}

Routine StickmanEnemyPhysicController::bonesCooldown() {
    isDisplaybones = true;
    co_await Wait::realSeconds(kBonesFlashCooldown);
    isDisplaybones = false;
}

WR_REGISTER_COMPONENT(StickmanEnemyPhysicController);

} // namespace wr

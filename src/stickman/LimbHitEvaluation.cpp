#include "stickman/LimbHitEvaluation.h"

#include "stickman/PhysicsUtils.h"

#include <algorithm>

namespace wr {
namespace {
constexpr float kTransitionInSeconds = 0.1f;
constexpr float kTransitionInMinFactor = 0.3f;
constexpr float kTransitionInMaxFactor = 2;
constexpr float kTransitionOutSeconds = 0.6f;
constexpr float kTransitionOutMinFactor = 0.5f;
constexpr float kTransitionOutMaxFactor = 1.5f;
} // namespace

LimbHit EvaluateLimbHit(const Collision& collision, const DamageEffectParameters& params) {
    LimbHit hit;
    // Raw damage, then limb damage.
    hit.collisionDamage = PhysicsUtils::GetDamageByCollision(collision);
    hit.limbDamage = kLimbDamagePerCollisionDamage * hit.collisionDamage;
    // Only strictly above the threshold does the hit show.
    float min = params.minCollisionDamageThreshold, max = params.maxCollisionDamage;
    hit.visible = hit.limbDamage > min;
    if (!hit.visible) return hit;
    // Damage percent; a tuning with max <= min counts every visible hit as full.
    hit.damagePercent = max > min ? (hit.limbDamage - min) / (max - min) : 1;
    // Target tint.
    hit.blend = params.colorLerpCurve.evaluate(hit.damagePercent);
    hit.targetColor = lerp(params.normalLimbColor, params.maxDamageColor, clamp01(hit.blend));
    // A light hit tints in slowly and fades fast; a full one flashes in and lingers.
    float p = hit.damagePercent;
    hit.transitionIn =
        kTransitionInSeconds * std::clamp(1 - p, kTransitionInMinFactor, kTransitionInMaxFactor);
    hit.transitionOut =
        kTransitionOutSeconds * std::clamp(2 * p, kTransitionOutMinFactor, kTransitionOutMaxFactor);
    return hit;
}

} // namespace wr

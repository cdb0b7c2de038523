#pragma once
// The limb hit evaluation: how a contact on a limb becomes raw damage, limb damage, a damage
// percent and the tint that shows it.
#include "stickman/DamageRecords.h"

namespace wr {

/// Limb damage per unit of raw collision damage.
constexpr float kLimbDamagePerCollisionDamage = 5;

struct LimbHit {
    float collisionDamage = 0; ///< raw damage D = 5 x relative speed
    float limbDamage = 0;      ///< L = 5 x D
    float damagePercent = 0;   ///< p = (L - min) / (max - min), not clamped
    bool visible = false;      ///< L is above the threshold: the hit shows
    Color targetColor;         ///< tint at the peak of the damage colour animation
    float transitionIn = 0;    ///< seconds to reach the target tint
    float transitionOut = 0;   ///< seconds to fade back to the resting tint
    float blend = 0;           ///< the curve's factor at p (also the bones fade time)

    /// The record listeners receive.
    LimbCollisionDamage record(const DamageEffectParameters& p) const {
        return {p.minCollisionDamageThreshold, p.maxCollisionDamage, limbDamage, damagePercent};
    }
};

/// Evaluates one contact against a controller's tuning (no side effects).
LimbHit EvaluateLimbHit(const Collision& collision, const DamageEffectParameters& params);

} // namespace wr

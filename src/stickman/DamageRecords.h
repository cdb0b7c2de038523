#pragma once
// What a hit on a limb is made of: the contact records handed to damageable limbs, the tuning
// of the damage effect, the result of one evaluation and the hooks a controller may hold.
#include "platform/anim/AnimationCurve.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"

#include <any>
#include <functional>
#include <typeindex>

namespace wr {

class GameObject;
class StickmanSkeletonLimb;

/// One contact on a limb, made fresh for every contact.
struct CollisionDamageArgs {
    Collision collision; ///< the contact report (other collider, relative velocity, points)
    Ref<GameObject> a;   ///< the limb's own object
    Ref<GameObject> b;   ///< the other object of the contact
};

/// A ray-cast hit in three dimensions (the bullet entry's record).
struct RaycastHit3D {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<GameObject> gameObject;
};

/// A bullet hit. The game never builds one; it exists for the bullet entry of IDamageable.
struct BulletDamageArgs {
    RaycastHit3D hitInfo;
    float damage = 0;
    Vec3 bulletDirection;
};

/// Any other kind of damage. The game never builds one.
struct OtherDamageArgs {
    std::type_index type = typeid(void);
    std::any argValue;
};

/// Tuning of the damage effect of one controller (editor values).
struct DamageEffectParameters {
    float minCollisionDamageThreshold = 100; ///< limb damage at or below: no visible effect
    float maxCollisionDamage = 1000;         ///< limb damage that counts as 100 percent
    Color maxDamageColor{1, 0, 0, 1};        ///< tint at full damage
    Color normalLimbColor{0, 0, 0, 1};       ///< resting tint the damage tint starts from
    /// Damage percent to tint blend factor; also the fade time of the bones flash (seconds).
    AnimationCurve colorLerpCurve{{{0, 0}, {1, 1}}, false};

    static void reflect(StructFields<DamageEffectParameters>& f) {
        using P = DamageEffectParameters;
        f.field("minCollisionDamageThreshold", &P::minCollisionDamageThreshold)
            .field("maxCollisionDamage", &P::maxCollisionDamage)
            .field("maxDamageColor", &P::maxDamageColor)
            .field("normalLimbColor", &P::normalLimbColor)
            .field("colorLerpCurve", &P::colorLerpCurve);
    }
};

/// The outcome of one evaluation, as handed to LimbCollisionEvent listeners.
struct LimbCollisionDamage {
    float minDamage = 0;
    float maxDamage = 0;
    float damage = 0;
    float damagePercent = 0;
};

using LimbCollisionEvent = std::function<void(
    const Collision& collision, StickmanSkeletonLimb& limb, const LimbCollisionDamage& damageInfo)>;
using LimbCollisionDamageEvent =
    std::function<void(const CollisionDamageArgs& args, StickmanSkeletonLimb& limb)>;
using LimbBulletDamageEvent =
    std::function<void(const BulletDamageArgs& args, StickmanSkeletonLimb& limb)>;
using LimbOtherDamageEvent =
    std::function<void(const OtherDamageArgs& args, StickmanSkeletonLimb& limb)>;

} // namespace wr

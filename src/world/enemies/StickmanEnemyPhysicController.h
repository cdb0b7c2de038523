#pragma once
// The damage colours of one enemy limb: hard contacts flash the limb in the enemy's own colour
// and flash its skeleton white. An enemy has no health: the colours are all it shows.
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Reflect.h"
#include "stickman/DamageRecords.h"

namespace wr {

class EnemyController;
class StickmanEnemyPhysicLimb;

class StickmanEnemyPhysicController : public Component {
  public:
    /// Real seconds between two skeleton flashes.
    static constexpr float kBonesFlashCooldown = 1;

    Ref<GameObject> bones;
    DamageEffectParameters collisionDamageParameters;
    Ref<SpriteRenderer> bonesSprite;
    bool isDisplaybones = false;
    Ref<EnemyController> enemyController;
    LayerMask groundedLayerMask;

    /// Evaluates one contact of `limb` and flashes it (during play only).
    void GetLimbCollisionDamage(const CollisionDamageArgs& args, StickmanEnemyPhysicLimb& limb);

    void onStart() override;

    static void reflect(TypeBuilder<StickmanEnemyPhysicController>& t) {
        using C = StickmanEnemyPhysicController;
        t.field("bones", &C::bones)
            .field("collisionDamageParameters", &C::collisionDamageParameters)
            .field("groundedLayerMask", &C::groundedLayerMask);
    }

  private:
    void flashBones(float fadeTime);
    Routine bonesCooldown();
};

} // namespace wr

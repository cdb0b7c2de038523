#pragma once
// One limb of an enemy ragdoll: reports its contacts to the limb's damage controller, keeps
// its grounded flag and runs the limb's damage colour flash.
#include "platform/render/SpriteRenderer.h"
#include "stickman/StickmanSkeletonLimb.h"

namespace wr {

class StickmanEnemyPhysicController;

class StickmanEnemyPhysicLimb : public StickmanSkeletonLimb {
  public:
    RoutineHandle damageColorAnimation;
    RoutineHandle destroyColorAnimation;
    Ref<SpriteRenderer> spriterender;
    Color normalLimbColor{0, 0, 0, 1};
    Ref<StickmanEnemyPhysicController> physicController;
    bool isGrounded = false;
    PhysicsLimbType physicLimbType = PhysicsLimbType::child;

    PhysicsLimbType GetPhysicsLimbType() const override { return physicLimbType; }

    /// Starts the flash from `startColor` to `finalColor` and back to the normal colour; false
    /// (and nothing) when a colour routine already runs.
    bool DamageColorAnimation(Color startColor, Color finalColor, float transitionIn,
                              float transitionOut);

    void onStart() override;
    void onCollisionBegin(const Collision& collision) override;
    void onCollisionEnd(const Collision& collision) override;

    static void reflect(TypeBuilder<StickmanEnemyPhysicLimb>& t) {
        reflectLimb(t);
        t.field("normalLimbColor", &StickmanEnemyPhysicLimb::normalLimbColor)
            .field("physicLimbType", &StickmanEnemyPhysicLimb::physicLimbType);
    }

  private:
    bool isRunning(RoutineHandle h) const;
    uint32_t groundMask() const;
};

} // namespace wr

#pragma once
// One limb of the rider's ragdoll: turns the contacts of its collider into grounding, a shove
// of what it hit, a damage evaluation, the rider's hit reactions, the wall-chair event and
// the out-of-car event, and owns the limb's damage colour animation.
#include "platform/render/SpriteRenderer.h"
#include "stickman/IDamageable.h"
#include "stickman/StickmanSkeletonLimb.h"

namespace wr {

class PlayerController;
class StickmanPlayer;
class StickmanPhysicsController;

class StickmanPhysicsLimb : public StickmanSkeletonLimb, public IDamageable {
  public:
    /// Contacts with these layers (the seated rider's and the vehicle's) make no damage.
    static constexpr int kPlayerLayer = 9;
    static constexpr int kCarLayer = 10;
    /// Shove of a body the limb touches: this many newtons per unit of distance.
    static constexpr float kShoveForcePerUnit = 5;
    /// Wall-chair hit strength reported per unit of relative speed.
    static constexpr float kWallChairDamagePerSpeed = 10;

    RoutineHandle damageColorAnimation;
    Ref<PlayerController> _PlayerCtrl;
    Ref<StickmanPlayer> _StickmanPlayer;
    RoutineHandle destroyColorAnimation;
    Ref<SpriteRenderer> spriteRenderer;
    Color normalLimbColor{0, 0, 0, 1};
    Ref<StickmanPhysicsController> physicsController;
    bool isGrounded = false;
    PhysicsLimbType physicsLimbType = PhysicsLimbType::child;

    PhysicsLimbType GetPhysicsLimbType() const override { return physicsLimbType; }

    void GetCollisionDamage(const CollisionDamageArgs& args) override;
    void GetBulletDamage(const BulletDamageArgs&) override {}
    void GetOtherDamage(const OtherDamageArgs&) override {}

    /// Starts the damage tint (in `blinks` blinks) unless a tint or a destroy fade runs; false
    /// when refused.
    bool DamageColorAnimation(Color startColor, Color finalColor, float transitionIn,
                              float transitionOut, int blinks = 1);
    /// Stops a running tint and fades to `finalColor` for good (nothing when already fading).
    void DestroyColorAnimation(Color finalColor, float delay, float destroyTime);

    void onStart() override;
    void onCollisionBegin(const Collision& collision) override;
    void onCollisionContinue(const Collision& collision) override;
    void onCollisionEnd(const Collision& collision) override;

    static void reflect(TypeBuilder<StickmanPhysicsLimb>& t) {
        reflectLimb(t);
        t.field("normalLimbColor", &StickmanPhysicsLimb::normalLimbColor)
            .field("physicsLimbType", &StickmanPhysicsLimb::physicsLimbType);
    }

  private:
    Routine releaseLock();
    void shove(const Collision& collision);
    bool ignoresDamageFrom(const GameObject& other) const;
    bool isRunning(RoutineHandle h) const;
};

} // namespace wr

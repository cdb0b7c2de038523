#pragma once
// The spike trap: a hard enough hit hurts and shoves the body that made it (the thrown rider
// through its own push) and sprays blood.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class TrapBehaviourScript1 : public Component {
  public:
    /// Contacts with a damage value at or below this do nothing.
    static constexpr float kMinDamage = 1.5f;
    /// Push per unit of damage value: of the thrown rider, and of any other body.
    static constexpr float kRiderPush = 15;
    static constexpr float kBodyPush = 25;
    static constexpr const char* kRiderOutLayer = "PlayerOutCar";

    LayerMask LayerCollision;

    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<TrapBehaviourScript1>& t) {
        t.field("LayerCollision", &TrapBehaviourScript1::LayerCollision);
    }

  private:
    void hurtRider(float damage, Vec2 push);
    void bleed(const Collision& collision);
};

} // namespace wr

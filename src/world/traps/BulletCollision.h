#pragma once
// A projectile that bursts into an explosion effect at its first contact and disappears.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class BulletCollision : public Component {
  public:
    static constexpr const char* kBurstEffect = "CFX4 Explosion SoftEdge Air";
    static constexpr float kBurstScale = 2;

    bool isCollisioned = false;

    /// Switches the projectile off.
    void DisableIvo();

    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<BulletCollision>&) {}
};

} // namespace wr

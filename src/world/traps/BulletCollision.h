#pragma once
// A projectile that bursts into an explosion effect at its first contact and disappears: a
// pooled one (the tank's fireball) goes back to the effects pool, ready to burst again. It
// passes what is on `ignoreLayers` (the vehicle that fires it, which it leaves touching).
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class BulletCollision : public Component {
  public:
    static constexpr const char* kBurstEffect = "CFX4 Explosion SoftEdge Air";
    static constexpr float kBurstScale = 2;

    LayerMask ignoreLayers;
    bool isCollisioned = false;

    /// Switches the projectile off, parking it in the effects pool when it is one of its objects.
    void DisableIvo();

    /// Each time it is handed out again it bursts at its next first contact.
    void onEnable() override { isCollisioned = false; }
    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<BulletCollision>& t) {
        t.field("ignoreLayers", &BulletCollision::ignoreLayers);
    }
};

} // namespace wr

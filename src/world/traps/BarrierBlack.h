#pragma once
// The rising barrier: rests down, rises for a while on a fixed cycle, and while up flings
// whatever hits it (the rider through its own vertical push).
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class BarrierBlack : public Component {
  public:
    /// The raised phase lasts until the timer passes this many times `timeUp`.
    static constexpr float kUpPhaseEnd = 1.5f;
    /// The barrier lowers this many times faster than it rises.
    static constexpr float kLowerSpeedFactor = 5;
    /// Extra weight of the upward part of a fling.
    static constexpr float kVerticalFling = 5.5f;
    /// The rider's push is this share of the fling.
    static constexpr float kRiderShare = 3;

    Ref<Rigidbody2D> rigi;
    Ref<BoxCollider2D> box;
    Ref<GameObject> pos1;
    Vec3 StartPos;
    bool isUp = false;
    bool upping = false;
    float countTimeUp = 0;
    float timeUp = 2.5f;
    float speed = 2.5f;
    float ForceUp = 15;
    LayerMask LayersSpecial;

    void onStart() override;
    void onUpdate() override;
    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<BarrierBlack>& t) {
        t.field("pos1", &BarrierBlack::pos1)
            .field("timeUp", &BarrierBlack::timeUp)
            .field("speed", &BarrierBlack::speed)
            .field("ForceUp", &BarrierBlack::ForceUp)
            .field("LayersSpecial", &BarrierBlack::LayersSpecial);
    }

  private:
    void move(float dt);
    void runCycle(float dt);
};

} // namespace wr

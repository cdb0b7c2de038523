#pragma once
// On a rider's hand: the first grabbable body it touches is held by a strong hinge. The hinge
// rests while the hand is kinematic (the rider is carried by the rocket's seat, so it has
// nothing to hold, and a kinematic end would drag the flown rocket), and goes for good once
// the held body leaves play, so no ragdoll hangs from a vanished rocket.
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class StickmanHandGrabRocket : public Component {
  public:
    /// Break force and torque of the grip.
    static constexpr float kGripBreak = 20000;

    LayerMask layers;
    bool grabed = false;

    /// Holds `RigiGrab` with a hinge from this hand, once.
    void SetIsGrabMobile(Rigidbody2D& RigiGrab);
    /// The hinge holding the grabbed body; empty before the grab and once it let go.
    HingeJoint2D* grip() const { return grip_.get(); }

    void onTriggerBegin(Collider& other) override;
    /// Rests the hinge while the hand is kinematic; removes it once the held body is gone.
    void onFixedUpdate() override;

    static void reflect(TypeBuilder<StickmanHandGrabRocket>& t) {
        t.field("layers", &StickmanHandGrabRocket::layers);
    }

  private:
    void restWhileCarried();
    Ref<HingeJoint2D> grip_;
};

} // namespace wr

#pragma once
// On a rider's hand: the first grabbable body it touches is held by a strong hinge.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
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

    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<StickmanHandGrabRocket>& t) {
        t.field("layers", &StickmanHandGrabRocket::layers);
    }
};

} // namespace wr

#pragma once
// On the rider's root: switches the pose controller's grabbing pose for the rocket ride.
#include "platform/runtime/Reflect.h"

namespace wr {

class StickmanControlRotate;

class StickmanGrabRocketController : public Component {
  public:
    Ref<StickmanControlRotate> stickmanControl;

    /// Sets the grab state: the rider turns upright and into the grabbing pose.
    void SetStateGrab(bool v);

    void onCreate() override;

    static void reflect(TypeBuilder<StickmanGrabRocketController>&) {}
};

} // namespace wr

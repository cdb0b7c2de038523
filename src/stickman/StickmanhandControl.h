#pragma once
// One hand of the rider: the grip joint that holds it on the vehicle and its strength.
#include "platform/physics/HingeJoint2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class StickmanhandControl : public Component {
  public:
    Ref<HingeJoint2D> hin; ///< the grip joint on the vehicle; empty until the first grab
    float breakForce = 0;  ///< pull (N) above which the grip lets go

    static void reflect(TypeBuilder<StickmanhandControl>& t) {
        t.field("breakForce", &StickmanhandControl::breakForce);
    }
};

} // namespace wr

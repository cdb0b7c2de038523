#pragma once
// Sets a floating body's centre of mass (so it rights itself in the water); no force.
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class Buoyancy2D : public Component {
  public:
    Vec3 centerOfMass;
    Vec3 center;
    Ref<Rigidbody2D> rigidbody2d;

    /// Moves the body's centre of mass to `centerOfMass` and keeps its negation in `center`.
    void onStart() override;

    static void reflect(TypeBuilder<Buoyancy2D>& t) {
        t.field("centerOfMass", &Buoyancy2D::centerOfMass);
    }
};

} // namespace wr

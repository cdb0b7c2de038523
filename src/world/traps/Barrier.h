#pragma once
// A plain obstacle that can be given a rigid body (mass 1, normal gravity).
#include "platform/runtime/Reflect.h"

namespace wr {

class Barrier : public Component {
  public:
    static constexpr float kMass = 1;
    static constexpr float kGravityScale = 1;

    bool isPhysic = false;

    /// With true, adds a rigid body to the object (once); false does nothing.
    void SetPhysic(bool isPhysic);

    /// Applies the editor's `isPhysic`.
    void onStart() override { SetPhysic(isPhysic); }

    static void reflect(TypeBuilder<Barrier>& t) { t.field("isPhysic", &Barrier::isPhysic); }
};

} // namespace wr

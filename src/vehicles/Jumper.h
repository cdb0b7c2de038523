#pragma once
// A jump pad: every physics step of contact it launches the rider, or any other body of its
// layers, along the line from the pad to its target.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class Jumper : public Component {
  public:
    /// Launch strength factors: the rider's push is √(10 × boots), other bodies' √(2 × boots).
    static constexpr float kRiderBootsFactor = 10;
    static constexpr float kBodyBootsFactor = 2;

    Ref<GameObject> Target;      ///< the point the pad launches towards
    float JumpPlatformBoots = 0; ///< launch strength
    Vec3 Direc;                  ///< target minus pad, set before the first frame
    LayerMask LayerCollison;     ///< layers of the bodies it launches

    static void reflect(TypeBuilder<Jumper>& t);

    void onStart() override;
    void onCollisionContinue(const Collision& collision) override;
};

} // namespace wr

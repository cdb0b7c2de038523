#pragma once
// Shows a rider in a chosen skin, holding a seat, outside a run (galleries and the shop).
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class PlayerSkinsObjectsAble;

class RiderPreview : public Component {
  public:
    const PlayerSkinsObjectsAble* skin = nullptr; ///< the skin to show (none: as chosen)
    Ref<Rigidbody2D> seat;                        ///< the body the hands hold (none: no grip)
    bool holdPose = false;                        ///< keep the seated pose (bodies kinematic)

    /// Dresses every part of this rider in `record`.
    void Dress(const PlayerSkinsObjectsAble& record);

    void onStart() override;

    static void reflect(TypeBuilder<RiderPreview>& t);
};

} // namespace wr

#pragma once
// A pusher: every `timeAddForce` seconds it gives its body a push of `Force` along `Direc` at
// a chosen point.
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class AddForceWithDirec : public Component {
  public:
    Vec2 Direc;
    float Force = 0;
    Ref<GameObject> positionForce;
    Ref<Rigidbody2D> rigi;
    float timeAddForce = 5;
    float countime = 0;

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<AddForceWithDirec>& t) {
        using C = AddForceWithDirec;
        t.field("Direc", &C::Direc)
            .field("Force", &C::Force)
            .field("positionForce", &C::positionForce)
            .field("timeAddForce", &C::timeAddForce);
    }
};

} // namespace wr

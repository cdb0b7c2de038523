#pragma once
// An optional upright stabiliser for one body: a couple of forces every physics step that
// pulls one end of the body upwards.
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class ActiveRagdoll : public Component {
  public:
    Ref<Rigidbody2D> rigidbody;
    bool keepUpright = true;
    float uprightForce = 10;
    float uprightOffset = 1.45f;
    float additionalUpwardForce = 10;
    float dampenAngularForce = 0;  ///< not used
    float angle = 90;              ///< degrees
    float maxAngularVelocity = 40; ///< degrees per second

    void onStart() override;
    void onFixedUpdate() override;

    static void reflect(TypeBuilder<ActiveRagdoll>& t) {
        using C = ActiveRagdoll;
        t.field("keepUpright", &C::keepUpright)
            .field("uprightForce", &C::uprightForce)
            .field("uprightOffset", &C::uprightOffset)
            .field("additionalUpwardForce", &C::additionalUpwardForce)
            .field("dampenAngularForce", &C::dampenAngularForce)
            .field("angle", &C::angle)
            .field("maxAngularVelocity", &C::maxAngularVelocity);
    }
};

} // namespace wr

#pragma once
// A football floating in the air until kicked: the kick drops it under gravity and sends it
// away from the kicker along x.
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class FootBall : public Component {
  public:
    bool isgoal = false;
    float Gravity = 1;
    Ref<Rigidbody2D> rigi;
    float Dame = 5000;
    LayerMask _LayerMask;

    void onStart() override;
    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<FootBall>& t) {
        t.field("Gravity", &FootBall::Gravity)
            .field("Dame", &FootBall::Dame)
            .field("_LayerMask", &FootBall::_LayerMask);
    }
};

} // namespace wr

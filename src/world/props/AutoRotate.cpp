#include "world/props/AutoRotate.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Engine.h"

namespace wr {

void AutoRotate::onUpdate() {
    float turn = zspeed * engine().time().deltaTime;
    // A kinematic spinner turns through its body so that it sweeps what it meets.
    if (auto* body = gameObject().getComponent<Rigidbody2D>();
        body && body->bodyType() == RigidbodyType2D::Kinematic)
        body->moveRotation(body->rotation() + turn);
    else
        transform().setLocalAngle(transform().localAngle() + turn);
}

WR_REGISTER_COMPONENT(AutoRotate);

} // namespace wr

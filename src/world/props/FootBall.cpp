/*
 * Holds the ball weightless until an object of `_LayerMask` touches it, then gives it gravity and
 * a sideways push; each later touch pushes again.
 */
#include "world/props/FootBall.h"

#include "platform/runtime/Log.h"

namespace wr {

void FootBall::onStart() {
    rigi.reset(gameObject().getComponent<Rigidbody2D>());
    if (!rigi) {
        logError(gameObject().path() + ": FootBall: no Rigidbody2D on the object");
        return;
    }
    rigi->setGravityScale(0);
}

void FootBall::onCollisionBegin(const Collision& collision) {
    if (!rigi || !collision.gameObject || !_LayerMask.contains(collision.gameObject->layer()))
        return;
    rigi->setGravityScale(Gravity);
    // An equal x counts as left of the kicker, so the push is then -Dame.
    bool rightOfKicker = transform().position().x > collision.gameObject->transform().position().x;
    rigi->addForce({rightOfKicker ? Dame : -Dame, 0});
}

WR_REGISTER_COMPONENT(FootBall);

} // namespace wr

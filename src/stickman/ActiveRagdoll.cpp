/*
 * Limits the body's spin once at start, then applies a pair of vertical forces to it each physics
 * step.
 */
#include "stickman/ActiveRagdoll.h"

#include <algorithm>

namespace wr {

void ActiveRagdoll::onStart() {
    rigidbody.reset(gameObject().getComponent<Rigidbody2D>());
    // Without a body the reference stays empty, and onFixedUpdate then returns early.
    if (!rigidbody) return;
    rigidbody->setAngularVelocity(
        std::clamp(rigidbody->angularVelocity(), -maxAngularVelocity, maxAngularVelocity));
}

void ActiveRagdoll::onFixedUpdate() {
    if (!keepUpright || !rigidbody) return;
    Vec2 P = transform().position().xy();
    // The two points: the object's local ends, turned by `angle`, about the object's position.
    Vec2 top = P + rotate(transform().transformPoint({0, uprightOffset, 0}).xy(), angle);
    Vec2 bottom = P + rotate(transform().transformPoint({0, -uprightOffset, 0}).xy(), angle);
    // With both forces at 10, the top point gets 20 upwards and the bottom one 0.
    rigidbody->addForceAtPosition({0, uprightForce + additionalUpwardForce}, top);
    rigidbody->addForceAtPosition({0, additionalUpwardForce - uprightForce}, bottom);
}

WR_REGISTER_COMPONENT(ActiveRagdoll);

} // namespace wr

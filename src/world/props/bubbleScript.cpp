/*
 * Turns a contact into a push whose direction runs from the bubble's centre to the first contact
 * point.
 */
#include "world/props/bubbleScript.h"

#include "economy/StorageLocal.h"
#include "platform/physics/Rigidbody2D.h"
#include "stickman/PhysicsUtils.h"

namespace wr {

void bubbleScript::onCollisionBegin(const Collision& collision) {
    if (!StorageLocal::instance()->TryBeginBlockColl()) return;
    if (!collision.rigidbody || collision.contactCount == 0) return;
    Vec2 u = (collision.getContact(0).point - transform().position().xy()).normalized();
    // A damage value of 4 with the default Force of 10 gives 2.5 * 4 * 10 = 100.
    float push = kDamageFactor * PhysicsUtils::GetDamageByCollision(collision) * Force;
    collision.rigidbody->addRelativeForce(u * push);
}

WR_REGISTER_COMPONENT(bubbleScript);

} // namespace wr

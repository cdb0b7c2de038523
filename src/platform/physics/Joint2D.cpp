/*
 * Ties a joint component to the physics world: enabling adds it, disabling or destruction removes
 * it. Setters store their value, and those that call rebuild remake the joint only while it has a
 * slot.
 */
#include "platform/physics/Joint2D.h"

#include "platform/physics/detail/World.h"

namespace wr {

using physics_detail::World;

Joint2D::~Joint2D() {
    if (World* w = World::current()) w->removeJoint(*this);
}

void Joint2D::onEnable() {
    if (World* w = World::current()) w->addJoint(*this);
}
void Joint2D::onDisable() {
    if (World* w = World::current()) w->removeJoint(*this);
}
void Joint2D::onDestroy() {
    onDisable();
}

void Joint2D::rebuild() {
    if (World* w = World::current(); w && slot_) w->rebuildJoint(*this);
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_.reset(body);
    // Reset before rebuilding, so that an earlier body does not keep a joint given nullptr from
    // attaching to the world.
    hadConnectedBody_ = false;
    rebuild();
}

void Joint2D::setAnchor(Vec2 local) {
    anchor_ = local;
    rebuild();
}

void Joint2D::setConnectedAnchor(Vec2 p) {
    connectedAnchor_ = p;
    rebuild();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    // No rebuild: the flag counts the next time the joint is made.
    autoConfigure_ = on;
}

void Joint2D::setEnableCollision(bool on) {
    if (enableCollision_ == on) return;
    enableCollision_ = on;
    rebuild();
}

Vec2 Joint2D::reactionForce() const {
    if (!slot_ || !slot_->handle) return {};
    // Box2D multiplies the step's impulse by the inverse time step: 0.5 N·s at 50 steps per second
    // gives 25 N.
    b2Vec2 f = slot_->handle->GetReactionForce(World::current()->lastInvDt());
    return {f.x, f.y};
}

float Joint2D::reactionTorque() const {
    if (!slot_ || !slot_->handle) return 0;
    return slot_->handle->GetReactionTorque(World::current()->lastInvDt());
}

bool Joint2D::isActive() const {
    return slot_ && slot_->handle;
}

} // namespace wr

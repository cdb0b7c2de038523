/*
 * Connects a collider component to the current physics world. Enabling adds it, while disabling,
 * destroying and destruction remove it. Setters store the value first and touch physics only while
 * slot_ is set. A new trigger flag or offset remakes the shapes; density, friction and bounciness
 * are written to the existing fixtures.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/GameObject.h"

namespace wr {

using physics_detail::World;

Collider::~Collider() {
    if (World* w = World::current()) w->removeCollider(*this);
}

void Collider::onEnable() {
    if (World* w = World::current()) w->addCollider(*this);
}
void Collider::onDisable() {
    if (World* w = World::current()) w->removeCollider(*this);
}
void Collider::onDestroy() {
    onDisable();
}

void Collider::shapeChanged() {
    if (World* w = World::current(); w && slot_) w->rebuildCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged(); // remade: touching contacts end and come back as overlaps (or back again)
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider::setDensity(float density) {
    density_ = density;
    if (!slot_) return;
    for (b2Fixture* f : slot_->fixtures)
        f->SetDensity(density);
    // SetDensity does not recompute a Box2D body's mass, so mass is applied again once every
    // fixture has the new density.
    if (slot_->body) World::current()->applyMass(*slot_->body);
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    if (slot_)
        for (b2Fixture* f : slot_->fixtures)
            f->SetFriction(friction);
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (slot_)
        for (b2Fixture* f : slot_->fixtures)
            f->SetRestitution(bounciness);
}

Rigidbody2D* Collider::attachedRigidbody() const {
    // With a slot, its body is the answer, and no body means static. Without one, the object
    // hierarchy is searched instead.
    if (slot_) return slot_->body ? slot_->body->rb : nullptr;
    return gameObject().getComponentInParent<Rigidbody2D>();
}

bool Collider::isTouching(const Collider& other) const {
    World* w = World::current();
    return w && slot_ && other.slot_ && w->contacts().touching(slot_, other.slot_);
}

} // namespace wr

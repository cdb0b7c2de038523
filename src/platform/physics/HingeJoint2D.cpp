/*
 * Holds the limit and motor settings of a pin joint and reads back its angle and speed. Each
 * setter writes its fields before calling apply, which passes on only the joint itself; with no
 * world the values just stay stored.
 */
#include "platform/physics/HingeJoint2D.h"

#include "platform/physics/detail/World.h"

namespace wr {

using physics_detail::World;

WR_REGISTER_COMPONENT(HingeJoint2D);

void HingeJoint2D::reflect(TypeBuilder<HingeJoint2D>& t) {
    reflectCommon(t);
    t.field("useLimits", &HingeJoint2D::useLimits_);
    t.field("limits", &HingeJoint2D::limits_);
    t.field("useMotor", &HingeJoint2D::useMotor_);
    t.field("motor", &HingeJoint2D::motor_);
}

namespace {
void apply(Joint2D& j) {
    if (World* w = World::current()) w->applyJointSettings(j);
}
b2RevoluteJoint* revolute(physics_detail::JointSlot* s) {
    // A missing slot or handle gives nullptr, which the two readers below turn into 0.
    return s && s->handle ? static_cast<b2RevoluteJoint*>(s->handle) : nullptr;
}
} // namespace

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    apply(*this);
}

void HingeJoint2D::setLimits(JointAngleLimits2D l) {
    limits_ = l;
    apply(*this);
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    apply(*this);
}

void HingeJoint2D::setMotor(JointMotor2D m) {
    motor_ = m;
    useMotor_ = true;
    apply(*this);
}

float HingeJoint2D::jointAngle() const {
    auto* r = revolute(slot());
    // Box2D reports radians, so an angle of pi/2 is returned as 90.
    return r ? r->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint2D::jointSpeed() const {
    auto* r = revolute(slot());
    return r ? r->GetJointSpeed() * kRadToDeg : 0;
}

} // namespace wr

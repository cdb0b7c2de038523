/*
 * Stores suspension and motor settings and passes changes to the Box2D joint through the World, or
 * rebuilds the joint where a change cannot be made in place. Speed and travel are read from the
 * live joint and are zero while there is none.
 */
#include "platform/physics/WheelJoint2D.h"

#include "platform/physics/detail/World.h"

namespace wr {

using physics_detail::World;

WR_REGISTER_COMPONENT(WheelJoint2D);

void WheelJoint2D::reflect(TypeBuilder<WheelJoint2D>& t) {
    reflectCommon(t);
    t.field("suspension", &WheelJoint2D::suspension_);
    t.field("useMotor", &WheelJoint2D::useMotor_);
    t.field("motor", &WheelJoint2D::motor_);
}

namespace {
void apply(Joint2D& j) {
    if (World* w = World::current()) w->applyJointSettings(j);
}
b2WheelJoint* wheel(physics_detail::JointSlot* s) {
    return s && s->handle ? static_cast<b2WheelJoint*>(s->handle) : nullptr;
}
} // namespace

void WheelJoint2D::setSuspension(JointSuspension2D s) {
    // Box2D fixes a wheel joint's axis at creation, so a new angle needs a new joint; the
    // remaining suspension values can be applied to the existing one.
    bool axisChanged = s.angle != suspension_.angle;
    suspension_ = s;
    if (axisChanged)
        rebuild();
    else
        apply(*this);
}

void WheelJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    apply(*this);
}

void WheelJoint2D::setMotor(JointMotor2D m) {
    motor_ = m;
    useMotor_ = true;
    apply(*this);
}

float WheelJoint2D::jointSpeed() const {
    auto* w = wheel(slot());
    return w ? w->GetJointAngularSpeed() * kRadToDeg : 0;
}

float WheelJoint2D::jointTranslation() const {
    auto* w = wheel(slot());
    return w ? w->GetJointTranslation() : 0;
}

} // namespace wr

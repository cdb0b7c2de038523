/*
 * Stores a joint's spring settings, then asks the current world to apply them; both fields are
 * written first because only the component is passed on.
 */
#include "platform/physics/FixedJoint2D.h"

#include "platform/physics/detail/World.h"

namespace wr {

WR_REGISTER_COMPONENT(FixedJoint2D);

void FixedJoint2D::reflect(TypeBuilder<FixedJoint2D>& t) {
    reflectCommon(t);
    t.field("dampingRatio", &FixedJoint2D::dampingRatio_);
    t.field("frequency", &FixedJoint2D::frequency_);
}

void FixedJoint2D::setSpring(float frequency, float dampingRatio) {
    frequency_ = frequency;
    dampingRatio_ = dampingRatio;
    if (auto* w = physics_detail::World::current()) w->applyJointSettings(*this);
}

} // namespace wr

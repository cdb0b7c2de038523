/*
 * Supplies a single circle at the offset to the shared collider code, passing the radius on
 * unscaled, and reports each radius change through shapeChanged().
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/detail/Shapes.h"

namespace wr {

WR_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::reflect(TypeBuilder<CircleCollider2D>& t) {
    reflectCommon(t);
    t.field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShape(physics_detail::ShapeSink& sink) const {
    sink.circle(offset_, radius_);
}

} // namespace wr

/*
 * Stores a line strip and emits it as one chain shape; changing the points or sidedness remakes
 * the shapes.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/physics/detail/Shapes.h"

namespace wr {

WR_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::reflect(TypeBuilder<EdgeCollider2D>& t) {
    reflectCommon(t);
    t.field("points", &EdgeCollider2D::points_);
    t.field("oneSided", &EdgeCollider2D::oneSided_);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::setOneSided(bool oneSided) {
    oneSided_ = oneSided;
    shapeChanged();
}

void EdgeCollider2D::buildShape(physics_detail::ShapeSink& sink) const {
    std::vector<Vec2> pts;
    pts.reserve(points_.size());
    // The offset is added to each point: (-0.5, 0) with offset (1, 2) becomes (0.5, 2).
    for (Vec2 p : points_)
        pts.push_back(p + offset_);
    sink.chain(pts, oneSided_);
}

} // namespace wr

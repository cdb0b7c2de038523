/*
 * Builds a capsule from simple shapes, measuring its length along the chosen direction and its
 * width across it. Both setters report through shapeChanged(), since either value alters the
 * outline.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include "platform/physics/detail/Shapes.h"

#include <cmath>

namespace wr {

WR_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::reflect(TypeBuilder<CapsuleCollider2D>& t) {
    reflectCommon(t);
    t.field("size", &CapsuleCollider2D::size_);
    t.field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    direction_ = d;
    shapeChanged();
}

// Two end circles and the box between their centres.
void CapsuleCollider2D::buildShape(physics_detail::ShapeSink& sink) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float along = std::fabs(vertical ? size_.y : size_.x);
    float across = std::fabs(vertical ? size_.x : size_.y);
    float r = 0.5f * across;
    // A vertical (0.5, 1) gives r = 0.25 and half = 0.25. A vertical (1, 0.5) would give -0.25, so
    // it is clamped to zero.
    float half = std::max(0.0f, 0.5f * along - r);
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    sink.circle(offset_ + axis * half, r);
    // With both centres in one place a single circle is the whole shape, and the box would have no
    // area.
    if (half <= 0) return;
    sink.circle(offset_ - axis * half, r);
    sink.polygon({offset_ - axis * half - side * r, offset_ - axis * half + side * r,
                  offset_ + axis * half + side * r, offset_ + axis * half - side * r});
}

} // namespace wr

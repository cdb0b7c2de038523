#include "platform/physics/CapsuleCollider2D.h"

#include "platform/physics/detail/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace wr {

WR_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::reflect(TypeBuilder<CapsuleCollider2D>& t) {
    reflectCommon(t);
    t.field("size", &CapsuleCollider2D::size_);
    t.field("direction", &CapsuleCollider2D::direction_);
    t.field("singleShape", &CapsuleCollider2D::singleShape_);
}

void CapsuleCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    direction_ = d;
    shapeChanged();
}

void CapsuleCollider2D::setSingleShape(bool single) {
    singleShape_ = single;
    shapeChanged();
}

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kNear = 0.38268343f, kFar = 0.92387953f; // sin and cos of 22.5°

struct Extent {
    Vec2 axis, side;
    float half, r; ///< half the distance between the end centres; the end radius
};

Extent extentOf(Vec2 size, CapsuleDirection2D direction) {
    bool vertical = direction == CapsuleDirection2D::Vertical;
    float along = std::fabs(vertical ? size.y : size.x);
    float r = 0.5f * std::fabs(vertical ? size.x : size.y);
    return {vertical ? Vec2{0, 1} : Vec2{1, 0}, vertical ? Vec2{1, 0} : Vec2{0, 1},
            std::max(0.0f, 0.5f * along - r), r};
}

// Each rounded end is four corners on its circle, at 22.5° and 67.5° from the axis.
std::vector<Vec2> outlineOf(const Extent& e, Vec2 offset) {
    std::vector<Vec2> outline;
    for (float end : {1.0f, -1.0f}) {
        Vec2 centre = offset + e.axis * (e.half * end);
        for (auto [a, s] : {std::pair{kNear, -kFar}, std::pair{kFar, -kNear},
                            std::pair{kFar, kNear}, std::pair{kNear, kFar}})
            outline.push_back(centre + e.axis * (a * e.r * end) + e.side * (s * e.r * end));
    }
    return outline;
}
} // namespace

// Two end circles and the box between their centres, or one convex piece: then two limbs that
// meet make one contact, not the nine of two circles and a box each.
void CapsuleCollider2D::buildShape(physics_detail::ShapeSink& sink) const {
    Extent e = extentOf(size_, direction_);
    if (e.half <= 0) {
        sink.circle(offset_, e.r);
    } else if (singleShape_) {
        sink.polygon(outlineOf(e, offset_));
    } else {
        sink.circle(offset_ + e.axis * e.half, e.r);
        sink.circle(offset_ - e.axis * e.half, e.r);
        sink.polygon(
            {offset_ - e.axis * e.half - e.side * e.r, offset_ - e.axis * e.half + e.side * e.r,
             offset_ + e.axis * e.half + e.side * e.r, offset_ + e.axis * e.half - e.side * e.r});
    }
}

// Capsules of three pieces weigh their two end circles and the box between their centres (the
// inner half circles count twice); the one-piece outline keeps that weight, so a ragdoll balances
// the same either way.
float CapsuleCollider2D::densityScale() const {
    Extent e = extentOf(size_, direction_);
    if (!singleShape_ || e.half <= 0 || e.r <= 0) return 1;
    float weighed = 4 * e.half * e.r + 2 * kPi * e.r * e.r;
    return weighed / std::fabs(physics_detail::signedArea(outlineOf(e, {})));
}

} // namespace wr

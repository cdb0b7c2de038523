/*
 * Keeps a polygon outline and hands it, shifted by the collider's offset, to the shape sink when
 * shapes are built. An outline still empty at creation is filled in first, so the sink has
 * something to work on.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/detail/Shapes.h"

namespace wr {

WR_REGISTER_COMPONENT(PolygonCollider2D);

namespace {
// A function-local static is built on first use, so installing a provider does not depend on the
// order of static initialisation.
PolygonCollider2D::ShapeProvider& provider() {
    static PolygonCollider2D::ShapeProvider p;
    return p;
}
const std::vector<Vec2> kUnitSquare = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
} // namespace

void PolygonCollider2D::reflect(TypeBuilder<PolygonCollider2D>& t) {
    reflectCommon(t);
    t.field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::setDefaultShapeProvider(ShapeProvider p) {
    provider() = std::move(p);
}

void PolygonCollider2D::onCreate() {
    // Added in code (or in a file) without an outline: fit the object's picture.
    if (!points_.empty()) return;
    if (provider()) points_ = provider()(gameObject());
    // Fewer than three points enclose no area, so a provider's answer of two points is replaced as
    // well.
    if (points_.size() < 3) points_ = kUnitSquare;
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::buildShape(physics_detail::ShapeSink& sink) const {
    std::vector<Vec2> outline;
    outline.reserve(points_.size());
    for (Vec2 p : points_)
        outline.push_back(p + offset_);
    sink.polygon(outline);
}

} // namespace wr

/*
 * Supplies a rectangle to the shared collider code as four corners around the offset, and reports
 * each size change through shapeChanged().
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/detail/Shapes.h"

namespace wr {

WR_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::reflect(TypeBuilder<BoxCollider2D>& t) {
    reflectCommon(t);
    t.field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShape(physics_detail::ShapeSink& sink) const {
    // Size (2, 1) at offset (3, 0) spans (2, -0.5) to (4, 0.5).
    Vec2 h = size_ * 0.5f;
    sink.polygon({offset_ + Vec2{-h.x, -h.y}, offset_ + Vec2{h.x, -h.y}, offset_ + Vec2{h.x, h.y},
                  offset_ + Vec2{-h.x, h.y}});
}

} // namespace wr

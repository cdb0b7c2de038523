/*
 * Turns anchors, pivot and offsets into a pivot point in the parent's space and a pivot-relative
 * rectangle.
 */
#include "platform/ui/RectTransform.h"

namespace wr {

RectTransform::Placement RectTransform::placeIn(const UiRect& parent) const {
    Vec2 lo{parent.min.x + anchorMin.x * parent.size.x, parent.min.y + anchorMin.y * parent.size.y};
    Vec2 hi{parent.min.x + anchorMax.x * parent.size.x, parent.min.y + anchorMax.y * parent.size.y};
    Vec2 span = hi - lo;
    // Anchors 0 and 1 with a delta of -20 in a 200-wide parent give 180.
    Vec2 size = span + sizeDelta;
    Placement p;
    p.pivotPosition = lo + Vec2{span.x * pivot.x, span.y * pivot.y} + anchoredPosition;
    p.rect = {{-pivot.x * size.x, -pivot.y * size.y}, size};
    return p;
}

WR_REGISTER_COMPONENT(RectTransform);

} // namespace wr

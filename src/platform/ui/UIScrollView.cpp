#include "platform/ui/UIScrollView.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UiTree.h"

#include <algorithm>

namespace wr {

RectTransform* UIScrollView::viewRect() const {
    return viewport ? viewport.get() : gameObject().getComponent<RectTransform>();
}

bool UIScrollView::range(Range& out) const {
    RectTransform* view = viewRect();
    if (!content || !view) return false;
    auto p = content->placeIn(view->rect());
    Vec2 lo = p.pivotPosition + p.rect.min, hi = p.pivotPosition + p.rect.max();
    UiRect v = view->rect();
    // Shift d keeps the content over the view when view.max - hi <= d <= view.min - lo.
    out.lo = v.max() - hi;
    out.hi = v.min - lo;
    // Short content: pin its left edge and its top edge.
    if (out.lo.x > out.hi.x) out.lo.x = out.hi.x = v.min.x - lo.x;
    if (out.lo.y > out.hi.y) out.lo.y = out.hi.y = v.max().y - hi.y;
    return true;
}

void UIScrollView::clampContent() {
    Range r;
    if (!range(r)) return;
    content->anchoredPosition.x += std::clamp(0.0f, r.lo.x, r.hi.x);
    content->anchoredPosition.y += std::clamp(0.0f, r.lo.y, r.hi.y);
}

void UIScrollView::scrollBy(Vec2 delta) {
    if (!content) return;
    if (horizontal) content->anchoredPosition.x += delta.x;
    if (vertical) content->anchoredPosition.y += delta.y;
    clampContent();
    onValueChanged.invoke(normalizedPosition());
}

Vec2 UIScrollView::normalizedPosition() const {
    Range r;
    if (!range(r)) return {};
    // A shift of hi shows the left (bottom) edge, 0; a shift of lo the right (top) edge, 1.
    // The content sits at a shift of 0 now.
    auto axis = [](float lo, float hi) { return hi > lo ? hi / (hi - lo) : 0.0f; };
    return {axis(r.lo.x, r.hi.x), axis(r.lo.y, r.hi.y)};
}

void UIScrollView::setNormalizedPosition(Vec2 n) {
    Range r;
    if (!range(r)) return;
    content->anchoredPosition.x += lerp(r.hi.x, r.lo.x, clamp01(n.x));
    content->anchoredPosition.y += lerp(r.hi.y, r.lo.y, clamp01(n.y));
    onValueChanged.invoke(normalizedPosition());
}

bool UIScrollView::beginDrag(const UiPointer&) {
    dragging_ = isActiveAndEnabled() && content;
    return dragging_;
}

void UIScrollView::drag(const UiPointer& p) {
    RectTransform* view = viewRect();
    if (!dragging_ || !view || !view->laidOut()) return;
    scrollBy(view->localToScreen().inverse().applyVector(p.delta));
}

void UIScrollView::scrollIntoView(const RectTransform& item) {
    RectTransform* view = viewRect();
    if (!view || !view->laidOut() || !item.laidOut()) return;
    ClipRect v = view->screenRect(), r = item.screenRect();
    // Screen pixels (y down) the content has to move by.
    auto shift = [](float itemLo, float itemSize, float viewLo, float viewSize) {
        if (itemLo < viewLo) return viewLo - itemLo;
        float over = (itemLo + itemSize) - (viewLo + viewSize);
        return over > 0 ? -std::min(over, itemLo - viewLo) : 0.0f;
    };
    Vec2 screen{horizontal ? shift(r.x, r.w, v.x, v.w) : 0,
                vertical ? shift(r.y, r.h, v.y, v.h) : 0};
    if (screen.x == 0 && screen.y == 0) return;
    scrollBy(view->localToScreen().inverse().applyVector(screen));
}

bool UIScrollView::wheel(Vec2 notches) {
    if (!isActiveAndEnabled() || !content) return false;
    // Turning away shows what lies above (or to the left): the content moves the other way.
    Vec2 before = content->anchoredPosition;
    scrollBy({-notches.x * kWheelStep, -notches.y * kWheelStep});
    return content->anchoredPosition.x != before.x || content->anchoredPosition.y != before.y;
}

bool UIScrollView::arrangeLayout(const UiNode&) {
    clampContent();
    return false;
}

WR_REGISTER_COMPONENT(UIScrollView);

} // namespace wr

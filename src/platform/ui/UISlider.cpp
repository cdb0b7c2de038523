/*
 * Converts between pointer position, value and the anchors of the fill and handle. A press or drag
 * is mapped into the slider's rectangle and goes through setValue, which notifies on a change;
 * arrangeLayout later turns the stored value into anchors.
 */
#include "platform/ui/UISlider.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/UiTree.h"

#include <cmath>

namespace wr {
namespace {
bool vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
} // namespace

float UISlider::clampValue(float v) const {
    // The limits are sorted because std::clamp needs lo <= hi and minValue may exceed maxValue.
    // NaN is replaced first, since it would pass through the clamp.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float UISlider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also holds for a descending range: with 10 to 0, a value of 8 gives -2 / -10 = 0.2.
    return clamp01((value - minValue) / (maxValue - minValue));
}

void UISlider::setValueWithoutNotify(float v) {
    value = clampValue(v);
}

void UISlider::setValue(float v) {
    float next = clampValue(v);
    // Compared after clamping, so dragging on past an end does not notify again.
    if (next == value) return;
    value = next;
    // A target may destroy this slider, so self is tested before members are used again.
    Ref<UISlider> self(this);
    Json j = value;
    invokeTargets(onValueChangedTargets, &j, "UISlider " + gameObject().path());
    if (self) onValueChanged.invoke(value);
}

void UISlider::setFromPointer(Vec2 screen) {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt || !rt->laidOut()) {
        logWarning("UISlider " + gameObject().path() + ": no laid-out RectTransform to drag along");
        return;
    }
    Vec2 local = rt->localToScreen().inverse().apply(screen);
    const UiRect& r = rt->rect();
    float n = vertical(direction) ? (local.y - r.min.y) / r.size.y : (local.x - r.min.x) / r.size.x;
    // A rectangle without length along the axis divides by zero; the value is then left alone.
    if (!std::isfinite(n)) return;
    n = clamp01(n);
    setNormalizedValue(reversed(direction) ? 1 - n : n);
}

void UISlider::pointerDown(const UiPointer& p) {
    UISelectable::pointerDown(p);
    if (isInteractable()) setFromPointer(p.position);
}

void UISlider::drag(const UiPointer& p) {
    if (isInteractable()) setFromPointer(p.position);
}

bool UISlider::arrangeLayout(const UiNode&) {
    // Brings a directly written value or changed limits back in line, without notifying.
    value = clampValue(value);
    float n = normalizedValue();
    int axis = vertical(direction) ? 1 : 0;
    auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    // Only the sliding axis is written. Reversed at n = 0.3, the fill spans 0.7 to 1 and the
    // handle sits at 0.7.
    if (fillRect) {
        set(fillRect->anchorMin, reversed(direction) ? 1 - n : 0);
        set(fillRect->anchorMax, reversed(direction) ? 1 : n);
    }
    if (handleRect) {
        float at = reversed(direction) ? 1 - n : n;
        set(handleRect->anchorMin, at);
        set(handleRect->anchorMax, at);
    }
    return false;
}

WR_REGISTER_COMPONENT(UISlider);

} // namespace wr

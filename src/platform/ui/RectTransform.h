#pragma once
// An anchored rectangle of the UI, laid out inside its parent's rectangle every frame.
// Units are the canvas's reference pixels; y points up; anchors and pivot run 0..1 from the
// parent's bottom-left corner.
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UiGeometry.h"

namespace wr {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;    ///< pivot offset from the anchors' reference point
    Vec2 sizeDelta{100, 100}; ///< size beyond the anchors' span

    /// Where the pivot lands in the parent's space and the rectangle around it.
    struct Placement {
        Vec2 pivotPosition; ///< in the parent's local space
        UiRect rect;        ///< local: relative to the pivot
    };
    /// Places this rectangle inside `parent` (a rectangle of the parent's local space).
    Placement placeIn(const UiRect& parent) const;

    /// Anchors stretched over the whole parent with no margin.
    void stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }

    // ---- results of the last layout ----
    /// Local rectangle (relative to the pivot).
    const UiRect& rect() const { return rect_; }
    /// Local point to screen pixels.
    const Affine2& localToScreen() const { return toScreen_; }
    /// Screen-space bounding box in pixels.
    ClipRect screenRect() const { return boundsOf(toScreen_, rect_); }
    /// Pivot position in the parent's local space.
    Vec2 pivotPosition() const { return pivotPosition_; }
    /// True once a layout pass has placed it.
    bool laidOut() const { return laidOut_; }
    void storeLayout(const UiRect& rect, const Affine2& toScreen, Vec2 pivotPosition) {
        rect_ = rect;
        toScreen_ = toScreen;
        pivotPosition_ = pivotPosition;
        laidOut_ = true;
    }

    static void reflect(TypeBuilder<RectTransform>& t) {
        t.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta);
    }

  private:
    UiRect rect_;
    Affine2 toScreen_;
    Vec2 pivotPosition_;
    bool laidOut_ = false;
};

} // namespace wr

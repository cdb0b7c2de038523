#pragma once
// A scrolling window: dragging moves its content rectangle inside the viewport, kept so the
// content covers the viewport (short content sticks to the top-left). Put a UIMask on the
// viewport to clip the content.
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UILayoutDriver.h"
#include "platform/ui/UIPointerHandler.h"

namespace wr {

class UIScrollView : public Component, public UIPointerHandler, public UILayoutDriver {
  public:
    Ref<RectTransform> content;  ///< a child of the viewport
    Ref<RectTransform> viewport; ///< default: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    UIEvent<Vec2> onValueChanged; ///< normalized position after a scroll

    /// 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    /// Moves the content by `delta` reference pixels of the viewport's space, then clamps.
    void scrollBy(Vec2 delta);

    /// Scrolls the least that brings `item` (inside the content) wholly into the viewport, as
    /// far as the content allows; uses the last layout.
    void scrollIntoView(const RectTransform& item);

    /// Reference pixels one notch of the mouse wheel scrolls.
    static constexpr float kWheelStep = 60;

    bool beginDrag(const UiPointer&) override;
    /// Scrolls by whole notches along the axes it scrolls; true when the content moved.
    bool wheel(Vec2 notches) override;
    void drag(const UiPointer& p) override;
    bool arrangeLayout(const UiNode& self) override;

    static void reflect(TypeBuilder<UIScrollView>& t) {
        t.field("content", &UIScrollView::content)
            .field("viewport", &UIScrollView::viewport)
            .field("horizontal", &UIScrollView::horizontal)
            .field("vertical", &UIScrollView::vertical);
    }

  private:
    struct Range {
        Vec2 lo, hi; ///< allowed content shift per axis (lo: right/top edge, hi: left/bottom)
    };
    /// Allowed shifts of the content from where it is now; false without content or viewport.
    bool range(Range& out) const;
    RectTransform* viewRect() const;
    void clampContent();
    bool dragging_ = false;
};

} // namespace wr

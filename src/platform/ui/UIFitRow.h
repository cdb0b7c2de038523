#pragma once
// Lays its items (rectangles of a fixed size, e.g. a dialog's card and a side list) side by side,
// centred in its own rectangle less a padding, and shrinks them all by one scale until the row
// fits: whatever the screen's shape, the row stays whole and nothing of it leaves the area. A
// scale an animation gives an item (a pop) is kept, on top of the fitting scale.
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayoutDriver.h"

#include <vector>

namespace wr {

class UIFitRow : public Component, public UILayoutDriver {
  public:
    std::vector<Ref<RectTransform>> items; ///< children of this object, left to right
    float spacing = 16;                    ///< reference pixels between items, before scaling
    Vec2 paddingMin{16, 16};               ///< left and bottom margins of the area
    Vec2 paddingMax{16, 16};               ///< right and top margins of the area
    float maxScale = 1;                    ///< items never grow beyond this

    /// The scale that fits a row of `row` reference pixels into `area`: at most `maxScale`.
    static float fitScale(Vec2 row, Vec2 area, float maxScale);
    /// Size of the row of the active items before scaling.
    Vec2 rowSize() const;
    bool arrangeLayout(const UiNode& self) override;

    static void reflect(TypeBuilder<UIFitRow>& t) {
        t.field("items", &UIFitRow::items)
            .field("spacing", &UIFitRow::spacing)
            .field("paddingMin", &UIFitRow::paddingMin)
            .field("paddingMax", &UIFitRow::paddingMax)
            .field("maxScale", &UIFitRow::maxScale);
    }

  private:
    /// The item's own scale (an animation's), given the scale found on it now.
    float ownScale(size_t index, float found);
    std::vector<float> applied_; ///< per item: the scale this layout last gave it
    std::vector<float> own_;     ///< per item: its own scale, as last set by someone else
};

} // namespace wr

#pragma once
// Base of everything a canvas draws (texts, images): colour, opacity and pointer targeting.
#include "platform/render/DrawList.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

namespace wr {

struct UiNode;

/// Where a graphic draws this frame.
struct UiDrawContext {
    DrawList& out;
    const TextMeasure& measure;
    int sortingLayer = 0;
};

class UIGraphic : public Component {
  public:
    Color color;               ///< the graphic's own colour (alpha included)
    bool raycastTarget = true; ///< takes the pointer (also when fully transparent)

    /// The renderer opacity that fades write (separate from `color`); 0..1.
    float opacity() const { return opacity_; }
    void setOpacity(float a) { opacity_ = clamp01(a); }
    /// Colour multiplier set by a button or toggle for its hover/press state.
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }

    /// The colour to draw with under a group opacity of `groupAlpha`.
    Color drawColor(float groupAlpha) const {
        Color c = color * tint_;
        c.a *= opacity_ * groupAlpha;
        return c;
    }
    /// Appends the graphic's commands for the laid-out `node`.
    virtual void drawGraphic(UiDrawContext& ctx, const UiNode& node) = 0;

    template <class T> static void reflectGraphic(TypeBuilder<T>& t) {
        t.field("color", &UIGraphic::color).field("raycastTarget", &UIGraphic::raycastTarget);
    }

  private:
    float opacity_ = 1;
    Color tint_;
};

} // namespace wr

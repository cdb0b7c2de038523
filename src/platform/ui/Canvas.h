#pragma once
// The root of a screen UI: scales its reference resolution to the screen and draws every
// element under it, in hierarchy order (later siblings on top).
#include "platform/render/Drawable.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class Canvas : public Component, public Drawable {
  public:
    Vec2 referenceResolution{1280, 720}; ///< layout size in reference pixels
    float matchWidthOrHeight = 0.5f;     ///< 0: scale by width, 1: by height, between: blend
    int sortingOrder = 0;                ///< higher canvases draw on top and take the pointer first

    /// Screen pixels per reference pixel on a screen of `screen` pixels.
    float scaleFactor(Vec2 screen) const;
    /// A canvas under another canvas is part of that one.
    bool isRootCanvas() const;

    void draw(DrawList& out, const ViewInfo& view) override;
    void onCreate() override;
    void onDestroy() override;
    bool visible() const override { return isActiveAndEnabled() && isRootCanvas(); }

    static void reflect(TypeBuilder<Canvas>& t) {
        t.field("referenceResolution", &Canvas::referenceResolution)
            .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .field("sortingOrder", &Canvas::sortingOrder);
    }
};

} // namespace wr

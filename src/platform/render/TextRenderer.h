#pragma once
// A text label in the world, anchored at its object's position (top of the text box); shows
// the translation of its English `text`.
#include "platform/render/Drawable.h"
#include "platform/render/SortingLayers.h"
#include "platform/runtime/Reflect.h"

WR_ENUM_NAMES(wr::TextAlign, "Left", "Center", "Right");

namespace wr {

class TextRenderer : public Component, public Drawable {
  public:
    std::string text;
    float fontSize = 0.5f; ///< world units (height of a line of text)
    Color color;
    TextAlign alignment = TextAlign::Center;
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;

    static void reflect(TypeBuilder<TextRenderer>& t) {
        t.field("text", &TextRenderer::text)
            .field("fontSize", &TextRenderer::fontSize)
            .field("color", &TextRenderer::color)
            .field("alignment", &TextRenderer::alignment)
            .field("sortingLayerName", &TextRenderer::sortingLayerName)
            .field("sortingOrder", &TextRenderer::sortingOrder);
    }

    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override { return isActiveAndEnabled(); }

  private:
    SortingLayerCache layer_;
};

} // namespace wr

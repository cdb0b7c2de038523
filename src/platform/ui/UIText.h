#pragma once
// A text label: wrapped to its rectangle, aligned in it, optionally shrunk or grown to fit.
// `text` is the English source text; the label shows its translation (tr()) at the player's
// text size, shrinking it when it would not fit its rectangle.
#include "platform/ui/UIGraphic.h"

#include <string>
#include <vector>

namespace wr {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class UIText : public UIGraphic {
  public:
    std::string text;    ///< English source text (or text already in the player's language)
    float fontSize = 28; ///< reference pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;     ///< break lines at words to fit the width
    bool bestFit = false; ///< pick the largest size in [minSize, maxSize] that fits
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;         ///< multiplies the line height
    std::string font;              ///< font family name; "" for the game's default font
    Color shadowColor{0, 0, 0, 0}; ///< drop shadow under the text; transparent for none

    UIText() { color = Color::hex(0x1E2430); }

    /// Lines, font size and line height (screen pixels) of the text in a box of `width` x
    /// `height` screen pixels, at `pixelScale` screen pixels per reference pixel.
    struct Layout {
        std::vector<std::string> lines;
        float fontSize = 0;
        float lineHeight = 0;
    };
    Layout layoutText(const TextMeasure& m, float width, float height, float pixelScale) const;
    /// The text as the player reads it: its translation.
    std::string shownText() const;

    void drawGraphic(UiDrawContext& ctx, const UiNode& node) override;

    static void reflect(TypeBuilder<UIText>& t) {
        reflectGraphic(t);
        t.field("text", &UIText::text)
            .field("fontSize", &UIText::fontSize)
            .field("alignment", &UIText::alignment)
            .field("wrap", &UIText::wrap)
            .field("bestFit", &UIText::bestFit)
            .field("minSize", &UIText::minSize)
            .field("maxSize", &UIText::maxSize)
            .field("lineSpacing", &UIText::lineSpacing)
            .field("font", &UIText::font)
            .field("shadowColor", &UIText::shadowColor);
    }
};

} // namespace wr

WR_ENUM_NAMES(wr::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
              "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");

/*
 * Turns a label's source text into lines of text drawn on screen. Drawing asks for a layout, which
 * translates the text and then tries font sizes downwards, wrapping and measuring at each, until
 * the lines fit the box. The sizes step in reference pixels, while wrapping, measuring and placing
 * work in screen pixels; the pixel scale joins the two.
 */
#include "platform/ui/UIText.h"

#include "platform/runtime/Engine.h"
#include "platform/text/Tr.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <sstream>

namespace wr {
namespace {

constexpr float kFitStep = 1; // reference pixels between best-fit trials
constexpr float kShadowOffsetPerPixel = 0.06f;
constexpr float kSmallestShrink = 8; // reference pixels a label shrinks to at most

// Splits at any whitespace, so runs of spaces collapse to one and leading ones vanish when the
// words are joined again.
std::vector<std::string> splitWords(const std::string& paragraph) {
    std::vector<std::string> words;
    std::istringstream in(paragraph);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

/// Breaks `text` into lines no wider than `width` (a single long word keeps its own line).
std::vector<std::string> wrapLines(const std::string& text, const TextMeasure& m, float size,
                                   float width, bool wrap) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string paragraph; std::getline(in, paragraph);) {
        if (!wrap) {
            lines.push_back(paragraph);
            continue;
        }
        std::string line;
        for (auto& w : splitWords(paragraph)) {
            std::string candidate = line.empty() ? w : line + " " + w;
            if (!line.empty() && m.measure(candidate, size).x > width) {
                lines.push_back(line);
                line = w;
            } else {
                line = candidate;
            }
        }
        // Also reached when the paragraph has no words, so a blank line in the text keeps its
        // height.
        lines.push_back(line);
    }
    return lines;
}

// A single word wider than the box fails here, which makes the caller try a smaller size.
bool fits(const UIText::Layout& l, const TextMeasure& m, float width, float height) {
    if (l.lineHeight * static_cast<float>(l.lines.size()) > height) return false;
    return std::all_of(l.lines.begin(), l.lines.end(),
                       [&](auto& s) { return m.measure(s, l.fontSize).x <= width; });
}

} // namespace

std::string UIText::shownText() const {
    return tr(text);
}

UIText::Layout UIText::layoutText(const TextMeasure& m, float width, float height,
                                  float pixelScale) const {
    std::string shown = shownText();
    const UiSystem* ui = engine().system<UiSystem>();
    float textScale = ui ? ui->textScale() : 1.0f;
    auto at = [&](float refSize) {
        Layout l;
        l.fontSize = refSize * pixelScale;
        l.lineHeight = m.measure("Ag", l.fontSize).y * lineSpacing;
        l.lines = wrapLines(shown, m, l.fontSize, width, wrap);
        return l;
    };
    // Sizes in reference pixels at the player's text size. A text that does not fit its
    // rectangle (a longer language, a larger text size) shrinks, below its smallest size too.
    float top = (bestFit ? maxSize : fontSize) * textScale;
    // With a font size of 28 and a text scale of 1, the loop tries 28, 27 and so on down to 9; 8
    // is then returned without a test. A size already below 8 is its own bottom, so it skips the
    // loop and stays as it is.
    float bottom = std::min(bestFit ? minSize * textScale : top, kSmallestShrink);
    for (float size = top; size > bottom; size -= kFitStep) {
        Layout l = at(size);
        if (fits(l, m, width, height)) return l;
    }
    return at(bottom);
}

void UIText::drawGraphic(UiDrawContext& ctx, const UiNode& node) {
    if (text.empty()) return;
    Color c = drawColor(node.alpha);
    if (c.a <= 0) return;
    ClipRect box = boundsOf(node.toScreen, node.rect);
    Layout l = layoutText(ctx.measure, box.w, box.h, node.toScreen.uniformScale());
    // The enum runs row by row in threes: MiddleRight is 5, which gives column 2 and row 1.
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    float total = l.lineHeight * static_cast<float>(l.lines.size());
    // Lines taller than the box make the difference negative: centred text then sticks out equally
    // above and below, bottom-aligned text only above.
    float top = box.y + (row == 0 ? 0 : row == 1 ? (box.h - total) * 0.5f : box.h - total);
    float x = box.x + (column == 0 ? 0 : column == 1 ? box.w * 0.5f : box.w);
    TextAlign align = column == 0   ? TextAlign::Left
                      : column == 1 ? TextAlign::Center
                                    : TextAlign::Right;
    Color shadow = shadowColor;
    shadow.a *= c.a;
    // A 50 pixel font gets an offset of 3 pixels; below about 17 pixels the minimum of 1 applies.
    float offset = std::max(1.0f, l.fontSize * kShadowOffsetPerPixel);
    for (size_t i = 0; i < l.lines.size(); ++i) {
        Vec2 p{x, top + l.lineHeight * static_cast<float>(i)};
        if (shadow.a > 0)
            ctx.out.text(DrawSpace::Screen, ctx.sortingLayer, 0, l.lines[i],
                         p + Vec2{offset, offset}, l.fontSize, shadow, align, node.clip);
        ctx.out.text(DrawSpace::Screen, ctx.sortingLayer, 0, l.lines[i], p, l.fontSize, c, align,
                     node.clip);
    }
}

WR_REGISTER_COMPONENT(UIText);

} // namespace wr

/*
 * Breaks a label into lines, chooses its font size and issues one text draw per line, with another
 * for the shadow if it is visible. layoutText works in screen pixels: it scales the reference size
 * first and then measures, so wrapping matches what drawGraphic puts on screen. drawGraphic places
 * the resulting block in the node's screen bounds according to the alignment.
 */
#include "platform/ui/UIText.h"

#include "platform/ui/UiTree.h"

#include <algorithm>
#include <sstream>

namespace wr {
namespace {

constexpr float kFitStep = 1; // reference pixels between best-fit trials
constexpr float kShadowOffsetPerPixel = 0.06f;

std::vector<std::string> splitWords(const std::string& paragraph) {
    std::vector<std::string> words;
    // Stream extraction splits at any whitespace, so runs of spaces collapse to one when the words
    // are joined again.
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
            // The empty check lets a word wider than the box take a line of its own instead of
            // pushing a blank line before it.
            if (!line.empty() && m.measure(candidate, size).x > width) {
                lines.push_back(line);
                line = w;
            } else {
                line = candidate;
            }
        }
        // Flushes the last line; an empty paragraph gives a blank line here, which keeps its
        // height.
        lines.push_back(line);
    }
    return lines;
}

bool fits(const UIText::Layout& l, const TextMeasure& m, float width, float height) {
    // Widths are checked as well, because an unwrapped line or a single long word can exceed the
    // box.
    if (l.lineHeight * static_cast<float>(l.lines.size()) > height) return false;
    return std::all_of(l.lines.begin(), l.lines.end(),
                       [&](auto& s) { return m.measure(s, l.fontSize).x <= width; });
}

} // namespace

UIText::Layout UIText::layoutText(const TextMeasure& m, float width, float height,
                                  float pixelScale) const {
    auto at = [&](float refSize) {
        Layout l;
        l.fontSize = refSize * pixelScale;
        l.lineHeight = m.measure("Ag", l.fontSize).y * lineSpacing;
        l.lines = wrapLines(text, m, l.fontSize, width, wrap);
        return l;
    };
    if (!bestFit) return at(fontSize);
    // Tries sizes from the largest down, wrapping anew for each. With 40 and 10 it tests 40, 39
    // and so on to 11; minSize is then used without a test, so text may still overflow.
    for (float size = maxSize; size > minSize; size -= kFitStep) {
        Layout l = at(size);
        if (fits(l, m, width, height)) return l;
    }
    return at(minSize);
}

void UIText::drawGraphic(UiDrawContext& ctx, const UiNode& node) {
    if (text.empty()) return;
    Color c = drawColor(node.alpha);
    if (c.a <= 0) return;
    ClipRect box = boundsOf(node.toScreen, node.rect);
    Layout l = layoutText(ctx.measure, box.w, box.h, node.toScreen.uniformScale());
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and row 1.
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    float total = l.lineHeight * static_cast<float>(l.lines.size());
    // Screen y runs down. A block 60 high in a box of 100 starts 20 below the top when centred, 40
    // when at the bottom.
    float top = box.y + (row == 0 ? 0 : row == 1 ? (box.h - total) * 0.5f : box.h - total);
    float x = box.x + (column == 0 ? 0 : column == 1 ? box.w * 0.5f : box.w);
    TextAlign align = column == 0   ? TextAlign::Left
                      : column == 1 ? TextAlign::Center
                                    : TextAlign::Right;
    Color shadow = shadowColor;
    shadow.a *= c.a;
    // Grows with the font but is at least one pixel: size 50 gives 3, size 10 gives 1.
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

#pragma once
// Layout checks of a shown screen: its texts and controls with their screen rectangles, each
// text inside its rectangle at the size it is drawn, none outside the screen and no two
// unrelated ones covering each other.
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISelectable.h"
#include "platform/ui/UIText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace wr::test {

using ScreenBoxes = std::vector<std::pair<GameObject*, ClipRect>>;

inline bool overlap(const ClipRect& a, const ClipRect& b) {
    constexpr float kSlack = 0.5f; // touching edges are fine
    return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
           b.y + kSlack < a.y + a.h;
}

/// One object holds the other (a button and its label).
inline bool related(const GameObject& a, const GameObject& b) {
    for (const GameObject* p = &a; p; p = p->parent())
        if (p == &b) return true;
    for (const GameObject* p = &b; p; p = p->parent())
        if (p == &a) return true;
    return false;
}

/// The measure texts are drawn with: the renderer's font when there is a renderer.
inline const TextMeasure& drawMeasure() {
    static const TextMeasure estimate;
    RenderSystem* r = RenderSystem::current();
    return r ? r->textMeasure() : estimate;
}

/// The text's lines, as they are drawn, stay inside its rectangle.
inline bool fitsItsBox(const UIText& t, const ClipRect& r) {
    const TextMeasure& measure = drawMeasure();
    float scale = t.gameObject().getComponent<RectTransform>()->localToScreen().uniformScale();
    UIText::Layout l = t.layoutText(measure, r.w, r.h, scale);
    float height = l.lineHeight * static_cast<float>(l.lines.size());
    bool wide = false;
    for (const std::string& line : l.lines)
        wide = wide || measure.measure(line, l.fontSize).x > r.w + 0.5f;
    return !wide && height <= r.h + 0.5f;
}

/// The shown texts and controls under `root`, with their screen rectangles.
inline void collectBoxes(GameObject& root, ScreenBoxes& out) {
    for (RectTransform* rt : root.getComponentsInChildren<RectTransform>(false)) {
        GameObject* o = &rt->gameObject();
        auto* t = o->getComponent<UIText>();
        bool text = t && !t->text.empty() && t->drawColor(1).a > 0;
        bool control = o->getComponent<UISelectable>() != nullptr;
        if (!o->activeInHierarchy() || !(text || control)) continue;
        out.emplace_back(o, rt->screenRect());
    }
}

/// Every box inside the screen, every text inside its box, no unrelated boxes overlapping.
inline void expectTidy(const ScreenBoxes& boxes, Vec2 screen) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [o, r] = boxes[i];
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= screen.x + 0.5f &&
                    r.y + r.h <= screen.y + 0.5f)
            << o->path() << " leaves the screen";
        if (auto* t = o->getComponent<UIText>(); t && !t->text.empty()) {
            EXPECT_TRUE(fitsItsBox(*t, r))
                << o->path() << ": \"" << t->shownText() << "\" spills out";
        }
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const auto& [p, q] = boxes[j];
            if (!related(*o, *p) && overlap(r, q))
                ADD_FAILURE() << o->path() << " and " << p->path() << " overlap";
        }
    }
}

} // namespace wr::test

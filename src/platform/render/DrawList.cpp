/*
 * Collects a frame's shapes and text as commands and hands them out in drawing order. The shape
 * helpers reduce their outline to triangles and end in triangles(), while text() stores a command
 * of its own. Both routes take the next sequence number, so submission order survives as the last
 * tie-breaker. sorted() leaves the stored commands where they are and orders pointers to them.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace wr {

void DrawList::triangles(DrawSpace space, int sortingLayer, int order,
                         std::vector<DrawVertex> verts, ClipRect clip) {
    // Fewer than three vertices make no triangle, so the call adds no command and uses up no
    // sequence number.
    if (verts.size() < 3) return;
    DrawCommand c;
    c.space = space;
    c.sortingLayer = sortingLayer;
    c.order = order;
    c.sequence = sequence_++;
    c.triangles = std::move(verts);
    c.clip = clip;
    commands_.push_back(std::move(c));
}

void DrawList::polygon(DrawSpace space, int sortingLayer, int order,
                       const std::vector<Vec2>& points, Color color, ClipRect clip) {
    if (points.size() < 3) return;
    std::vector<DrawVertex> v;
    // A fan of n points has n - 2 triangles: the 4 corners of a rectangle give (0,1,2) and
    // (0,2,3), so 6 vertices.
    v.reserve((points.size() - 2) * 3);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        v.push_back({points[0], color, {}});
        v.push_back({points[i], color, {}});
        v.push_back({points[i + 1], color, {}});
    }
    triangles(space, sortingLayer, order, std::move(v), clip);
}

void DrawList::rect(DrawSpace space, int sortingLayer, int order, Vec2 min, Vec2 max, Color color,
                    ClipRect clip) {
    polygon(space, sortingLayer, order, {min, {max.x, min.y}, max, {min.x, max.y}}, color, clip);
}

void DrawList::circle(DrawSpace space, int sortingLayer, int order, Vec2 centre, float radius,
                      Color color, int segments, ClipRect clip) {
    // Fanned from the centre: compact triangles rasterise much faster than corner fans.
    segments = std::max(segments, 6);
    std::vector<DrawVertex> v;
    v.reserve(static_cast<size_t>(segments) * 3);
    // The rim starts at angle 0 and each triangle reuses the previous rim point. The loop runs up
    // to and including `segments`, so the last triangle closes the ring at 360 degrees.
    Vec2 prev = centre + Vec2{radius, 0};
    for (int i = 1; i <= segments; ++i) {
        float a = 360.0f * static_cast<float>(i) / static_cast<float>(segments);
        Vec2 next = centre + rotate({radius, 0}, a);
        v.push_back({centre, color, {}});
        v.push_back({prev, color, {}});
        v.push_back({next, color, {}});
        prev = next;
    }
    triangles(space, sortingLayer, order, std::move(v), clip);
}

void DrawList::line(DrawSpace space, int sortingLayer, int order, Vec2 a, Vec2 b, float width,
                    Color color, ClipRect clip) {
    Vec2 d = (b - a).normalized();
    // Half the width to one side of the line: for a line along +x with width 2, n is (0, 1), so
    // the quad's corners lie 1 above and 1 below it.
    Vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    polygon(space, sortingLayer, order, {a + n, b + n, b - n, a - n}, color, clip);
}

void DrawList::text(DrawSpace space, int sortingLayer, int order, std::string text, Vec2 position,
                    float fontSize, Color color, TextAlign align, ClipRect clip) {
    if (text.empty()) return;
    DrawCommand c;
    c.space = space;
    c.sortingLayer = sortingLayer;
    c.order = order;
    c.sequence = sequence_++;
    c.text = std::move(text);
    c.textPosition = position;
    c.fontSize = fontSize;
    c.textColor = color;
    c.align = align;
    c.clip = clip;
    commands_.push_back(std::move(c));
}

// The pointers lead into commands_, so adding a command or calling clear() can leave them
// dangling; use the result before the list changes.
std::vector<const DrawCommand*> DrawList::sorted() const {
    std::vector<const DrawCommand*> out;
    out.reserve(commands_.size());
    for (auto& c : commands_)
        out.push_back(&c);
    std::stable_sort(out.begin(), out.end(), [](const DrawCommand* a, const DrawCommand* b) {
        // True only when `a` is the world command, which puts world drawing before screen drawing
        // whatever the layers are.
        if (a->space != b->space) return a->space == DrawSpace::World;
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->order != b->order) return a->order < b->order;
        return a->sequence < b->sequence;
    });
    return out;
}

Vec2 TextMeasure::measure(const std::string& text, float fontSize) const {
    // Rough DejaVu Sans proportions, for headless layout without fonts.
    return {0.55f * fontSize * static_cast<float>(text.size()), 1.2f * fontSize};
}

} // namespace wr

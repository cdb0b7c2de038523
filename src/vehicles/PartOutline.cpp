#include "vehicles/PartOutline.h"

#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"

#include <algorithm>

namespace wr {

std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return {};
    std::vector<Vec2> hull(2 * p.size());
    size_t k = 0;
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return cross(a - o, b - o); };
    for (size_t i = 0; i < p.size(); ++i) { // lower chain
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0)
            --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) { // upper chain
        while (k >= lower && turn(hull[k - 2], hull[k - 1], p[i]) <= 0)
            --k;
        hull[k++] = p[i];
    }
    hull.resize(k - 1);
    return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

std::vector<Vec2> spriteOutline(const GameObject& part) {
    auto* renderer = part.getComponent<SpriteRenderer>();
    if (!renderer) return {};
    const Sprite* sprite = renderer->loadedSprite();
    if (!sprite) return {};
    const Vec2 flip{renderer->flipX ? -1.0f : 1.0f, renderer->flipY ? -1.0f : 1.0f};
    std::vector<Vec2> points;
    points.reserve(sprite->positions.size());
    for (Vec2 v : sprite->positions)
        points.push_back({v.x * flip.x, v.y * flip.y});
    return convexHull(std::move(points));
}

PolygonCollider2D& givePartOutline(GameObject& part) {
    std::vector<Vec2> outline = spriteOutline(part);
    auto& collider = part.addComponent<PolygonCollider2D>();
    if (!outline.empty()) collider.setPoints(std::move(outline));
    return collider;
}

} // namespace wr

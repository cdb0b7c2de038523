/*
 * Makes one small convex polygon out of a part's sprite. The outline comes from the sprite file
 * or, failing that, from the drawn vertices; it is flipped and shrunk, wrapped in a convex hull
 * and cut down to the corner limit. An empty list means there is no usable outline and passes
 * through every stage as empty.
 */
#include "vehicles/PartOutline.h"

#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Reflect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wr {

// Monotone chain: the points are walked left to right for the lower side and back for the upper
// one. Sorting also puts duplicates next to each other, which std::unique needs.
std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return {};
    std::vector<Vec2> hull(2 * p.size());
    size_t k = 0;
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return cross(a - o, b - o); };
    for (size_t i = 0; i < p.size(); ++i) { // lower chain
        // A turn of zero is dropped too, so points on a straight edge vanish: of (0,0), (1,0),
        // (2,0) the middle one goes.
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0)
            --k;
        hull[k++] = p[i];
    }
    // Starts one before the last point, which already ends the lower chain; the bound `lower`
    // keeps this loop from popping that chain.
    for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) { // upper chain
        while (k >= lower && turn(hull[k - 2], hull[k - 1], p[i]) <= 0)
            --k;
        hull[k++] = p[i];
    }
    // The upper chain ends on the starting point again, so the last entry is a repeat. Points all
    // on one line leave two corners here and give an empty hull.
    hull.resize(k - 1);
    return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

namespace {

constexpr float kDefaultPixelsPerUnit = 100;

// Shoelace sum; the absolute value makes it independent of the winding, and an empty list gives 0.
float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += cross(p[i], p[(i + 1) % p.size()]);
    return std::abs(a) / 2;
}

/// The largest polygon of the sprite file, in world units about the sprite's pivot.
std::vector<Vec2> largestPolygon(const std::string& spritePath) {
    Engine* engine = Engine::currentIfAny();
    const Json* doc = engine ? engine->resources().json("sprites/" + spritePath) : nullptr;
    if (!doc || !doc->is_object()) return {};
    // The sprite loader reports what is wrong in the file; here a bad value only means no outline.
    float ppu = kDefaultPixelsPerUnit;
    // The readers return an error text that is empty on success. Writing the test as !(ppu > 0)
    // also turns away NaN, before ppu is used as a divisor.
    if (auto it = doc->find("pixelsPerUnit");
        it != doc->end() && (!readFloat(*it, ppu).empty() || !(ppu > 0)))
        return {};
    Vec2 pivot;
    if (auto it = doc->find("pivot"); it != doc->end() && !readVec(*it, &pivot.x, 2, 2).empty())
        return {};
    std::vector<Vec2> best;
    auto shapes = doc->find("shapes");
    if (shapes == doc->end() || !shapes->is_array()) return {};
    for (auto& shape : *shapes) {
        if (!shape.is_object() || !shape.contains("points") || !shape.contains("type") ||
            shape["type"] != "polygon" || !shape["points"].is_array())
            continue;
        std::vector<Vec2> points;
        for (auto& p : shape["points"]) {
            Vec2 v;
            // A malformed point is left out on its own; the rest of the polygon still counts.
            if (readVec(p, &v.x, 2, 2).empty()) points.push_back((v - pivot) / ppu);
        }
        // Strictly larger, so the first of equal polygons wins and one without area is not taken.
        if (points.size() >= 3 && area(points) > area(best)) best = std::move(points);
    }
    return best;
}

} // namespace

std::vector<Vec2> spriteOutline(const GameObject& part) {
    auto* renderer = part.getComponent<SpriteRenderer>();
    if (!renderer) return {};
    const Sprite* sprite = renderer->loadedSprite();
    if (!sprite) return {};
    std::vector<Vec2> outline = largestPolygon(renderer->sprite);
    if (outline.empty()) outline = convexHull(sprite->positions);
    // A single flip reverses the winding; the hull made afterwards in partShape is
    // counter-clockwise again, as simplifyConvex needs.
    const Vec2 flip{renderer->flipX ? -1.0f : 1.0f, renderer->flipY ? -1.0f : 1.0f};
    Vec2 middle;
    for (Vec2& p : outline) {
        p = {p.x * flip.x, p.y * flip.y};
        middle += p;
    }
    // The mean of the corners, not the centre of area. A corner 1 unit away from it ends up 0.9
    // away.
    if (!outline.empty()) middle = middle / static_cast<float>(outline.size());
    for (Vec2& p : outline)
        p = middle + (p - middle) * kOutlineScale;
    return outline;
}

std::vector<Vec2> simplifyConvex(std::vector<Vec2> hull, size_t corners) {
    // Twice the area of the triangle that corner i forms with its neighbours, which is what
    // dropping it cuts off. The factor does not matter, since losses are only compared.
    auto loss = [&](size_t i) {
        const size_t n = hull.size();
        return cross(hull[i] - hull[(i + n - 1) % n], hull[(i + 1) % n] - hull[i]);
    };
    // Losses are measured anew each round because a removal changes both neighbours. The result
    // keeps at least a triangle even if fewer corners are asked for.
    while (hull.size() > std::max<size_t>(corners, 3)) {
        size_t cheapest = 0;
        for (size_t i = 1; i < hull.size(); ++i)
            if (loss(i) < loss(cheapest)) cheapest = i;
        hull.erase(hull.begin() + static_cast<long>(cheapest));
    }
    return hull;
}

std::vector<Vec2> partShape(const GameObject& part) {
    return simplifyConvex(convexHull(spriteOutline(part)), kPartShapeCorners);
}

PolygonCollider2D& givePartShape(GameObject& part, std::vector<Vec2> shape) {
    auto& collider = part.addComponent<PolygonCollider2D>();
    if (!shape.empty()) collider.setPoints(std::move(shape));
    return collider;
}

} // namespace wr

#include "platform/physics/detail/Shapes.h"

#include <algorithm>
#include <cmath>

namespace wr::physics_detail {
namespace {

// Box2D welds polygon points closer than half its linear slop; stay well clear of that.
constexpr float kMinEdge = b2_linearSlop;
constexpr double kMinArea = 1e-5;
// Box2D sums the area in float: a long needle's rounding error grows with its length
// squared, so its area must stand clear of that (about 16 float epsilons of length²).
constexpr double kMinAreaPerLengthSquared = 1e-6;

// Box2D sums squares of body coordinates in float: beyond this they overflow or lose all
// precision (content is held far inside it).
constexpr float kMaxCoordinate = 1e7f;

bool withinReach(Vec2 p) {
    return std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate;
}

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

bool isConvexCcw(const std::vector<Vec2>& p) {
    size_t n = p.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if (cross(b - a, c - b) < -1e-7f) return false;
    }
    return true;
}

bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; empty when no ear is found.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> tris;
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            size_t n = p.size();
            Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (cross(b - a, c - b) <= 0) continue; // reflex or flat: not an ear
            bool inside = false;
            for (size_t k = 0; k < n && !inside; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                inside = pointInTriangle(p[k], a, b, c);
            }
            if (inside) continue;
            tris.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return {};
    }
    if (p.size() == 3) tris.push_back(p);
    return tris;
}

// Joins two convex pieces that share the edge (u, v) when the result stays convex.
bool tryMerge(std::vector<Vec2>& a, const std::vector<Vec2>& b, int maxVertices) {
    for (size_t i = 0; i < a.size(); ++i) {
        Vec2 u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            if (!(b[j] == v && b[(j + 1) % b.size()] == u)) continue;
            std::vector<Vec2> merged;
            for (size_t k = 0; k <= i; ++k)
                merged.push_back(a[k]);
            for (size_t k = 2; k < b.size(); ++k)
                merged.push_back(b[(j + k) % b.size()]);
            for (size_t k = i + 1; k < a.size(); ++k)
                merged.push_back(a[k]);
            if (static_cast<int>(merged.size()) > maxVertices || !isConvexCcw(merged)) return false;
            a = std::move(merged);
            return true;
        }
    }
    return false;
}

std::vector<std::vector<Vec2>> mergePieces(std::vector<std::vector<Vec2>> pieces, int maxVertices) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < pieces.size() && !changed; ++i)
            for (size_t j = i + 1; j < pieces.size() && !changed; ++j)
                if (tryMerge(pieces[i], pieces[j], maxVertices)) {
                    pieces.erase(pieces.begin() + static_cast<long>(j));
                    changed = true;
                }
    }
    return pieces;
}

// A convex polygon with too many corners becomes a fan of pieces.
std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& p, int maxVertices) {
    if (static_cast<int>(p.size()) <= maxVertices) return {p};
    std::vector<std::vector<Vec2>> out;
    for (size_t start = 1; start + 1 < p.size(); start += static_cast<size_t>(maxVertices - 2)) {
        std::vector<Vec2> piece{p[0]};
        for (size_t k = start; k < p.size() && piece.size() < static_cast<size_t>(maxVertices); ++k)
            piece.push_back(p[k]);
        out.push_back(std::move(piece));
    }
    return out;
}

// Area measured about the piece's own centre, in double: from body coordinates of thousands
// the products' rounding error is larger than a sliver's area.
double areaAboutCentre(const std::vector<Vec2>& piece) {
    double cx = 0, cy = 0;
    for (Vec2 p : piece) {
        cx += p.x;
        cy += p.y;
    }
    cx /= static_cast<double>(piece.size());
    cy /= static_cast<double>(piece.size());
    double a = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        Vec2 p = piece[i], q = piece[(i + 1) % piece.size()];
        a += (p.x - cx) * (q.y - cy) - (q.x - cx) * (p.y - cy);
    }
    return 0.5 * a;
}

double longestEdge(const std::vector<Vec2>& piece) {
    double longest = 0;
    for (size_t i = 0; i < piece.size(); ++i)
        longest = std::max(longest,
                           static_cast<double>(distance(piece[i], piece[(i + 1) % piece.size()])));
    return longest;
}

// Box2D welds any two points closer than half its linear slop, not only neighbours.
bool pointsDistinct(const std::vector<Vec2>& piece) {
    for (size_t i = 0; i < piece.size(); ++i)
        for (size_t j = i + 1; j < piece.size(); ++j)
            if (distance(piece[i], piece[j]) < kMinEdge) return false;
    return true;
}

// A piece Box2D can take: finite, distinct corners, an area well above Box2D's epsilon and
// above its own rounding error.
bool usable(const std::vector<Vec2>& piece) {
    if (piece.size() < 3 || piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    for (Vec2 p : piece)
        if (!withinReach(p)) return false;
    if (!pointsDistinct(piece)) return false;
    double area = areaAboutCentre(piece);
    double length = longestEdge(piece);
    return area >= kMinArea && area >= kMinAreaPerLengthSquared * length * length;
}

} // namespace

float signedArea(const std::vector<Vec2>& p) {
    return p.empty() ? 0.0f : static_cast<float>(areaAboutCentre(p));
}

std::vector<Vec2> weldPoints(const std::vector<Vec2>& pts, float minDistance, bool closed) {
    std::vector<Vec2> out;
    for (Vec2 p : pts)
        if (withinReach(p) && (out.empty() || distance(out.back(), p) >= minDistance))
            out.push_back(p);
    if (closed)
        while (out.size() > 1 && distance(out.front(), out.back()) < minDistance)
            out.pop_back();
    return out;
}

std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<Vec2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 1] - h[k - 2], pts[i] - h[k - 2]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 1] - h[k - 2], pts[i - 1] - h[k - 2]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k - 1);
    return h;
}

std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> outline, int maxVertices) {
    outline = weldPoints(outline, kMinEdge, true);
    if (outline.size() < 3) return {};
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    std::vector<std::vector<Vec2>> pieces;
    if (isConvexCcw(outline)) {
        pieces = splitConvex(outline, maxVertices);
    } else {
        auto tris = triangulate(outline);
        pieces = tris.empty() ? splitConvex(convexHull(outline), maxVertices)
                              : mergePieces(std::move(tris), maxVertices);
    }
    std::erase_if(pieces, [](auto& p) { return !usable(p); });
    return pieces;
}

// ---------------------------------------------------------------- collector

void ShapeCollector::circle(Vec2 centre, float radius) {
    float r = radius * radiusScale_;
    if (!(r > kMinEdge)) {
        problem = "circle radius too small";
        return;
    }
    Vec2 at = toBody_(centre);
    if (!(r <= kMaxCoordinate) || !withinReach(at)) {
        problem = "circle out of the physics' reach";
        return;
    }
    b2CircleShape c;
    c.m_p = toB2(at);
    c.m_radius = r;
    circles.push_back(c);
}

void ShapeCollector::polygon(const std::vector<Vec2>& outline) {
    std::vector<Vec2> mapped;
    mapped.reserve(outline.size());
    for (Vec2 p : outline)
        mapped.push_back(toBody_(p));
    auto pieces = convexPieces(mapped, b2_maxPolygonVertices);
    if (pieces.empty()) {
        problem = "polygon has no area";
        return;
    }
    for (auto& piece : pieces) {
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i)
            v[i] = toB2(piece[i]);
        b2PolygonShape s;
        s.Set(v, static_cast<int32>(piece.size()));
        polygons.push_back(s);
    }
}

void ShapeCollector::chain(const std::vector<Vec2>& points, bool oneSided) {
    std::vector<Vec2> mapped;
    for (Vec2 p : points)
        mapped.push_back(toBody_(p));
    mapped = weldPoints(mapped, 2 * kMinEdge, false);
    if (mapped.size() < 2) {
        problem = "edge needs two distinct points";
        return;
    }
    // Box2D chains are solid on the right of their direction: build the reversed strip for
    // the left side, and both strips for a two-sided edge.
    auto add = [&](std::vector<Vec2> pts) {
        std::vector<b2Vec2> v;
        for (Vec2 p : pts)
            v.push_back(toB2(p));
        b2Vec2 prev = v.front() + (v.front() - v[1]);
        b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
        chains.push_back({std::move(v), prev, next});
    };
    std::vector<Vec2> reversed(mapped.rbegin(), mapped.rend());
    add(reversed);
    if (!oneSided) add(mapped);
}

} // namespace wr::physics_detail

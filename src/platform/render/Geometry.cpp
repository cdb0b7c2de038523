/*
 * Turns outlines into flat point lists, three points to a triangle, and makes the point rings for
 * circles and capsules. triangulate() cuts one corner at a time, with isEar() choosing the corner
 * and inTriangle() testing that nothing lies in the way. strokeTriangles() instead moves each
 * point sideways to both edges of the stroke and joins neighbouring pairs with quads. The
 * functions share no state and work from their arguments alone.
 */
#include "platform/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace wr::geometry {
namespace {

constexpr float kMiterLimit = 4.0f; // longest mitre, in half widths
constexpr float kEpsilon = 1e-9f;

// For a counter-clockwise triangle, p is inside when it lies to the left of all three edges.
// Points on an edge count as inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// A corner can be cut when it turns left and no other remaining point lies in its triangle. This
// relies on counter-clockwise order, which triangulate() sets up first.
bool isEar(const std::vector<Vec2>& pts, const std::vector<int>& idx, size_t i) {
    size_t n = idx.size();
    Vec2 a = pts[idx[(i + n - 1) % n]], b = pts[idx[i]], c = pts[idx[(i + 1) % n]];
    if (cross(b - a, c - b) <= kEpsilon) return false; // reflex or flat corner
    for (size_t j = 0; j < n; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        Vec2 p = pts[idx[j]];
        // A point at the same position as a corner would pass the edge test as inside and block
        // the ear, so it is skipped.
        if (p == a || p == b || p == c) continue;
        if (inTriangle(p, a, b, c)) return false;
    }
    return true;
}

} // namespace

// Shoelace sum, with the last edge wrapping to the first point: the unit square (0,0), (1,0),
// (1,1), (0,1) adds up to 0 + 1 + 1 + 0 = 2, halved to 1.
float signedArea(const std::vector<Vec2>& points) {
    float a = 0;
    for (size_t i = 0; i < points.size(); ++i)
        a += cross(points[i], points[(i + 1) % points.size()]);
    return a * 0.5f;
}

std::vector<Vec2> triangulate(std::vector<Vec2> points) {
    std::vector<Vec2> out;
    if (points.size() < 3 || std::fabs(signedArea(points)) <= kEpsilon) return out;
    if (signedArea(points) < 0) std::reverse(points.begin(), points.end());
    std::vector<int> idx(points.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = static_cast<int>(i);
    out.reserve((points.size() - 2) * 3);
    // Each pass cuts one ear and drops its tip from idx, so the list shrinks until three indices
    // are left for the final triangle. In total n points give n - 2 triangles.
    while (idx.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            if (!isEar(points, idx, i)) continue;
            size_t n = idx.size();
            out.push_back(points[idx[(i + n - 1) % n]]);
            out.push_back(points[idx[i]]);
            out.push_back(points[idx[(i + 1) % n]]);
            idx.erase(idx.begin() + static_cast<long>(i));
            cut = true;
            break;
        }
        // The triangles cut so far are dropped as well, so a caller never gets a partial list.
        if (!cut) return {};
    }
    out.push_back(points[idx[0]]);
    out.push_back(points[idx[1]]);
    out.push_back(points[idx[2]]);
    return out;
}

std::vector<Vec2> strokeTriangles(const std::vector<Vec2>& points, float width, bool closed) {
    std::vector<Vec2> out;
    size_t n = points.size();
    if (n < 2 || width <= 0) return out;
    float hw = width * 0.5f;
    size_t segs = closed ? n : n - 1;
    // Unit normal on the left of segment s; the modulo lets a closed line's last segment run back
    // to point 0.
    auto normalOf = [&](size_t s) {
        Vec2 d = (points[(s + 1) % n] - points[s]).normalized();
        return Vec2{-d.y, d.x};
    };
    std::vector<Vec2> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        // The end points of an open line touch one segment, so both normals are equal there and
        // the end is cut square.
        Vec2 nPrev = hasPrev ? normalOf((i + n - 1) % n) : normalOf(i);
        Vec2 nNext = hasNext ? normalOf(i % segs) : nPrev;
        Vec2 m = (nPrev + nNext).normalized();
        // Where the line turns straight back, the two normals cancel out and leave no mitre
        // direction, so the next segment's normal is used.
        if (m.sqrLength() < kEpsilon) m = nNext;
        float d = dot(m, nNext);
        // Dividing by d keeps the stroke's full width through a corner: at a right angle d is
        // about 0.707 and the offset about 1.41 hw. Sharper corners are capped at 4 hw, and a d
        // near zero uses plain hw.
        float len = d > 1e-3f ? std::min(hw / d, hw * kMiterLimit) : hw;
        left[i] = points[i] + m * len;
        right[i] = points[i] - m * len;
    }
    out.reserve(segs * 6);
    for (size_t s = 0; s < segs; ++s) {
        size_t a = s, b = (s + 1) % n;
        out.insert(out.end(), {left[a], right[a], right[b], left[a], right[b], left[b]});
    }
    return out;
}

std::vector<Vec2> fanTriangles(const std::vector<Vec2>& outline, Vec2 centre) {
    std::vector<Vec2> out;
    out.reserve(outline.size() * 3);
    for (size_t i = 0; i < outline.size(); ++i)
        out.insert(out.end(), {centre, outline[i], outline[(i + 1) % outline.size()]});
    return out;
}

std::vector<Vec2> circlePoints(Vec2 centre, float radius, int segments) {
    segments = std::max(segments, 6);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> capsulePoints(Vec2 a, Vec2 b, float radius, int segmentsPerCap) {
    segmentsPerCap = std::max(segmentsPerCap, 3);
    Vec2 d = b - a;
    // Coincident ends have no direction; with base 0 the two caps then form a circle.
    float base = d.sqrLength() > kEpsilon ? std::atan2(d.y, d.x) : 0.0f;
    std::vector<Vec2> pts;
    auto cap = [&](Vec2 c, float from) {
        for (int i = 0; i <= segmentsPerCap; ++i) {
            float t = from + std::numbers::pi_v<float> * static_cast<float>(i) /
                                 static_cast<float>(segmentsPerCap);
            pts.push_back({c.x + radius * std::cos(t), c.y + radius * std::sin(t)});
        }
    };
    float half = std::numbers::pi_v<float> * 0.5f;
    cap(b, base - half); // right cap sweeps from the lower side over the tip
    cap(a, base + half);
    return pts;
}

} // namespace wr::geometry

#pragma once
// Plane geometry of the UI: rectangles, 2D affine maps, clip rectangles and convex outlines.
#include "platform/render/DrawList.h"
#include "platform/runtime/Math.h"

#include <vector>

namespace wr {

/// An axis-aligned rectangle in some local space (y up for layout rects).
struct UiRect {
    Vec2 min;
    Vec2 size;
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const UiRect&) const = default;
};

/// p' = (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Maps a direction (no translation).
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// This map after `o` (first o, then this).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    /// The inverse map; the identity when this one is singular.
    Affine2 inverse() const;
    /// Mean length scale of the map (for font sizes).
    float uniformScale() const;

    static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Counter-clockwise by `degrees` in a y-up space.
    static Affine2 rotate(float degrees);
};

/// Intersection of two clip rectangles (w or h <= 0 means "no clipping").
ClipRect intersect(const ClipRect& a, const ClipRect& b);
/// True when `p` lies inside `clip` (always, when there is no clipping).
bool clipContains(const ClipRect& clip, Vec2 p);
/// Screen-space bounding box of `rect` mapped by `m`.
ClipRect boundsOf(const Affine2& m, const UiRect& rect);

/// Counter-clockwise outline of `rect` with corners rounded by `radius` (clamped to half the
/// shorter side); a plain rectangle when radius <= 0.
std::vector<Vec2> roundedRectOutline(const UiRect& rect, float radius, int segmentsPerCorner = 6);
/// Keeps the part of the convex polygon where dot(p - point, normal) >= 0.
std::vector<Vec2> clipHalfPlane(const std::vector<Vec2>& polygon, Vec2 point, Vec2 normal);

} // namespace wr

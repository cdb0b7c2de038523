/*
 * Pure functions behind UI layout and hit testing: each works on its arguments alone and keeps no
 * state. Affine maps carry local rectangles to the screen, boundsOf turns a mapped rectangle into
 * a clip box, and intersect narrows nested boxes. The unlimited clip is decided in one place, the
 * clips helper, so that intersect and clipContains agree on it. The outline functions return new
 * point lists in order around the shape.
 */
#include "platform/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace wr {

Affine2 Affine2::inverse() const {
    float det = determinant();
    // A zero scale on either axis gives determinant 0, and the divisions below would yield
    // infinities.
    if (std::abs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone in inverted axes: with scale 2 and tx 10, ia is 0.5 and the new tx
    // is -5, so 10 maps back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2::uniformScale() const {
    // The absolute value matters because a canvas map flips y and so has a negative determinant.
    // Scales 2 and 8 give sqrt(16) = 4.
    return std::sqrt(std::abs(determinant()));
}

Affine2 Affine2::rotate(float degrees) {
    float r = degrees * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

namespace {
bool clips(const ClipRect& c) {
    return c.w > 0 && c.h > 0;
}
} // namespace

ClipRect intersect(const ClipRect& a, const ClipRect& b) {
    // An unlimited side leaves the other unchanged; two unlimited sides stay unlimited.
    if (!clips(a)) return b;
    if (!clips(b)) return a;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // An empty overlap still clips everything away: keep a tiny positive box far outside.
    if (x1 <= x0 || y1 <= y0) return {-1e9f, -1e9f, 1e-3f, 1e-3f};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool clipContains(const ClipRect& clip, Vec2 p) {
    if (!clips(clip)) return true;
    return p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.w && p.y <= clip.y + clip.h;
}

ClipRect boundsOf(const Affine2& m, const UiRect& rect) {
    // All four corners are mapped because a rotation or flip can make any of them the extreme one.
    // A 10 by 10 square turned 45 degrees gets a box about 14.1 wide.
    Vec2 corners[4] = {m.apply(rect.min), m.apply({rect.max().x, rect.min.y}), m.apply(rect.max()),
                       m.apply({rect.min.x, rect.max().y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Vec2> roundedRectOutline(const UiRect& rect, float radius, int segmentsPerCorner) {
    Vec2 lo = rect.min, hi = rect.max();
    float r = std::min({radius, rect.size.x * 0.5f, rect.size.y * 0.5f});
    if (r <= 0 || segmentsPerCorner < 1) return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    // Corner centres counter-clockwise from bottom-right, each swept over a quarter turn.
    const Vec2 centres[4] = {
        {hi.x - r, lo.y + r}, {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}};
    const float startAngles[4] = {-90, 0, 90, 180};
    std::vector<Vec2> pts;
    // Both ends of each quarter turn are included, so 6 segments give 7 points per corner, 28 in
    // all.
    pts.reserve(4 * (segmentsPerCorner + 1));
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            float a = startAngles[k] + 90.0f * static_cast<float>(i) / segmentsPerCorner;
            pts.push_back(centres[k] + rotate({r, 0}, a));
        }
    return pts;
}

std::vector<Vec2> clipHalfPlane(const std::vector<Vec2>& polygon, Vec2 point, Vec2 normal) {
    std::vector<Vec2> out;
    size_t n = polygon.size();
    out.reserve(n + 1);
    for (size_t i = 0; i < n; ++i) {
        // The modulo closes the polygon by pairing the last vertex with the first.
        Vec2 p = polygon[i], q = polygon[(i + 1) % n];
        float dp = dot(p - point, normal), dq = dot(q - point, normal);
        if (dp >= 0) out.push_back(p);
        // The signs differ here, so dp - dq cannot be 0. With dp = 3 and dq = -1 the cut lies 3/4
        // of the way from p to q.
        if ((dp >= 0) != (dq >= 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return out;
}

} // namespace wr

#include "platform/render/backend/GuardBand.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wr::raster {
namespace {

struct Corner {
    double x, y, ch[4]; ///< position and the channels a, r, g, b
};

Corner cornerOf(const RasterVertex& v) {
    return {v.x,
            v.y,
            {double(v.argb >> 24), double((v.argb >> 16) & 0xFF), double((v.argb >> 8) & 0xFF),
             double(v.argb & 0xFF)}};
}

RasterVertex vertexOf(const Corner& c) {
    uint32_t argb = 0;
    for (double ch : c.ch)
        argb = (argb << 8) | static_cast<uint32_t>(std::clamp(std::lround(ch), 0L, 255L));
    return {static_cast<float>(c.x), static_cast<float>(c.y), argb};
}

/// Where p-q meets the line `axis` = `bound`. The ends are put in a fixed order first, so the
/// two triangles of a shared edge get the very same point.
Corner cut(Corner p, Corner q, int axis, double bound) {
    if (q.x < p.x || (q.x == p.x && q.y < p.y)) std::swap(p, q);
    double from = axis == 0 ? p.x : p.y, to = axis == 0 ? q.x : q.y;
    double t = (bound - from) / (to - from);
    Corner r;
    r.x = axis == 0 ? bound : p.x + (q.x - p.x) * t;
    r.y = axis == 1 ? bound : p.y + (q.y - p.y) * t;
    for (int k = 0; k < 4; ++k)
        r.ch[k] = p.ch[k] + (q.ch[k] - p.ch[k]) * t;
    return r;
}

/// Keeps the part of `poly` where `side` * (x or y) <= kGuardPixels.
int keepInside(const Corner* poly, int n, int axis, double side, Corner* out) {
    auto inside = [&](const Corner& c) { return (axis == 0 ? c.x : c.y) * side <= kGuardPixels; };
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const Corner& prev = poly[(i + n - 1) % n];
        const Corner& cur = poly[i];
        if (inside(prev) != inside(cur)) out[count++] = cut(prev, cur, axis, side * kGuardPixels);
        if (inside(cur)) out[count++] = cur;
    }
    return count;
}

} // namespace

int cutToGuardBand(const RasterVertex (&tri)[3], RasterVertex (&out)[kMaxGuardCorners]) {
    Corner poly[kMaxGuardCorners] = {cornerOf(tri[0]), cornerOf(tri[1]), cornerOf(tri[2])};
    Corner next[kMaxGuardCorners];
    int n = 3;
    for (int side = 0; side < 4 && n >= 3; ++side) {
        n = keepInside(poly, n, side / 2, side % 2 ? -1.0 : 1.0, next);
        std::copy(next, next + n, poly);
    }
    if (n < 3) return 0;
    for (int i = 0; i < n; ++i)
        out[i] = vertexOf(poly[i]);
    return n;
}

} // namespace wr::raster

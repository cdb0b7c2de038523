#pragma once
// Internal to the rasteriser: fixed-point coordinates (1/256 pixel) and the exact integer walk
// down one edge, row by row, that decides which pixel centres a shape covers.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace wr::raster {

constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixels = int64_t{1} << kSubpixelBits; ///< fixed-point steps per pixel
constexpr int64_t kHalfPixel = kSubpixels / 2;

/// A point in fixed-point pixels.
struct Point {
    int64_t x, y;
    bool operator==(const Point&) const = default;
};

/// Twice the signed area of o-a-b; positive when o, a, b turn clockwise on screen (y down).
constexpr int64_t cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
}

/// floor(n / d) for d > 0 and `inverse` ~ 1 / d, exact: the floor of a floating-point
/// estimate (integer division is slow), put right with integer products in the rare cases
/// where rounding left it one off.
inline int64_t floorDiv(int64_t n, int64_t d, double inverse) {
    double estimate = static_cast<double>(n) * inverse;
    auto q = static_cast<int64_t>(estimate);
    q -= estimate < static_cast<double>(q);
    while (q * d > n)
        --q;
    while ((q + 1) * d <= n)
        ++q;
    return q;
}

/// The first pixel index whose centre lies at or past the fixed-point coordinate `v`.
constexpr int64_t firstCentreFrom(int64_t v) {
    return (v - kHalfPixel + kSubpixels - 1) >> kSubpixelBits;
}

constexpr int clampToInt(int64_t v, int lo, int hi) {
    return static_cast<int>(std::clamp<int64_t>(v, lo, hi));
}

/// An edge from its upper to its lower end, walked row by row: `x` is the first column whose
/// centre lies at or right of the edge on the current row. A pixel belongs to a shape from its
/// left edge's `x` up to (not including) its right edge's `x`, so of two shapes sharing an
/// edge exactly one takes each pixel. The walk steps by a quotient and a remainder, exactly,
/// so every shape sharing the edge agrees on every row.
struct EdgeWalk {
    /// The edge (topX, topY)-(bottomX, bottomY), fixed point, topY < bottomY, at pixel `row`.
    static EdgeWalk start(int64_t topX, int64_t topY, int64_t bottomX, int64_t bottomY, int row) {
        EdgeWalk e;
        int64_t dx = bottomX - topX, dy = bottomY - topY;
        e.divisor = dy * kSubpixels;
        // x * divisor - rest == where the edge crosses the row centre, minus half a pixel.
        int64_t crossing = (row * kSubpixels + kHalfPixel - topY) * dx + (topX - kHalfPixel) * dy;
        double inverse = 1.0 / static_cast<double>(e.divisor);
        e.x = -floorDiv(-crossing, e.divisor, inverse);
        e.rest = e.x * e.divisor - crossing;
        int64_t perRow = dx * kSubpixels;
        e.quotient = floorDiv(perRow, e.divisor, inverse);
        e.remainder = perRow - e.quotient * e.divisor;
        return e;
    }
    int64_t x = 0, rest = 0, quotient = 0, remainder = 0, divisor = 1;
};

/// Where rows go: the target's pixels and the clip's columns.
struct RowTarget {
    uint32_t* pixels;
    size_t stride;
    int clipX0, clipX1;
};

/// Paints rows [from, to) between the edges `left` and `right` and moves both down to `to`.
/// The walking state lives in locals so that it stays in registers.
template <class Span>
void fillRows(EdgeWalk& left, EdgeWalk& right, int from, int to, const RowTarget& target,
              const Span& painter) {
    const Span span = painter; // a local copy: pixel stores cannot alias it
    int64_t lx = left.x, lRest = left.rest, rx = right.x, rRest = right.rest;
    const int64_t lq = left.quotient, lm = left.remainder, ld = left.divisor;
    const int64_t rq = right.quotient, rm = right.remainder, rd = right.divisor;
    const int64_t clipX0 = target.clipX0, clipX1 = target.clipX1;
    const size_t stride = target.stride;
    uint32_t* row = target.pixels + static_cast<size_t>(from) * stride;
    for (int y = from; y < to; ++y, row += stride) {
        int64_t x0 = std::max(lx, clipX0), x1 = std::min(rx, clipX1);
        if (x0 < x1) span(row, static_cast<int>(x0), static_cast<int>(x1), y);
        // Step both edges; a borrow of -1 when a remainder goes below zero (no branch).
        lRest -= lm;
        int64_t lBorrow = lRest >> 63;
        lx += lq - lBorrow;
        lRest += ld & lBorrow;
        rRest -= rm;
        int64_t rBorrow = rRest >> 63;
        rx += rq - rBorrow;
        rRest += rd & rBorrow;
    }
    left.x = lx;
    left.rest = lRest;
    right.x = rx;
    right.rest = rRest;
}

} // namespace wr::raster

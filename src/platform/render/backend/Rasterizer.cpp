#include "platform/render/backend/Rasterizer.h"

#include "platform/render/backend/GuardBand.h"
#include "platform/render/backend/PixelOps.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace wr {
namespace {

using raster::cross;
using raster::kSubpixels;
using raster::Point;

constexpr size_t kMaxFanTriangles = 64;   ///< longer fans are filled in pieces
constexpr size_t kMaxCoverTriangles = 32; ///< longer lists are not checked for covering

/// A coordinate in pixels as a fixed-point number, rounded half away from zero.
int64_t toFixed(float v) {
    float scaled = v * float(kSubpixels);
    return static_cast<int64_t>(scaled + std::copysign(0.5f, scaled));
}
Point toFixed(const RasterVertex& v) {
    return {toFixed(v.x), toFixed(v.y)};
}

uint32_t channelOf(float v) {
    if (!(v > 0)) return 0; // also NaN
    if (v >= 1) return 255;
    return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

bool samePlace(const RasterVertex& a, const RasterVertex& b) {
    return a.x == b.x && a.y == b.y;
}

int sign(int64_t v) {
    return (v > 0) - (v < 0);
}

/// True when the closed outline `p` turns strictly one way (`clockwise` or not) at every
/// corner and goes round once, i.e. it bounds a convex shape. Turning one way, its direction
/// heads up and down once per time round, so y reverses exactly twice for a single round.
bool convex(const Point* p, int n, bool clockwise) {
    int firstY = 0, lastY = 0, reversals = 0;
    for (int i = 0; i < n; ++i) {
        const Point& a = p[i];
        const Point& b = p[i + 1 < n ? i + 1 : 0];
        const Point& c = p[i + 2 < n ? i + 2 : i + 2 - n];
        int64_t turn = cross(a, b, c);
        if (turn == 0 || (turn > 0) != clockwise) return false;
        int sy = sign(b.y - a.y);
        if (sy == 0) continue;
        if (firstY == 0) firstY = sy;
        reversals += lastY != 0 && sy != lastY;
        lastY = sy;
    }
    return reversals + (firstY != lastY) <= 2;
}

/// Walks one side of a convex shape from its top corner down, edge by edge.
class Chain {
  public:
    Chain(const Point* corners, int n, int top, int step)
        : corners_(corners), n_(n), at_(top), step_(step) {}
    /// Sets `edge` to the side's edge on `row` and `end` to the first row below it; false
    /// when the side has none (only for shapes that are not convex).
    bool reach(int row) {
        for (int tries = 0; tries < n_; ++tries) {
            int next = at_ + step_ >= n_ ? at_ + step_ - n_ : at_ + step_;
            const Point& from = corners_[at_];
            const Point& to = corners_[next];
            int64_t endRow = raster::firstCentreFrom(to.y);
            if (endRow > row) {
                edge = raster::EdgeWalk::start(from.x, from.y, to.x, to.y, row);
                end = static_cast<int>(std::min<int64_t>(endRow, INT_MAX));
                return true;
            }
            at_ = next;
        }
        return false;
    }
    raster::EdgeWalk edge;
    int end = 0;

  private:
    const Point* corners_;
    int n_, at_, step_;
};

/// Channel planes (a, r, g, b) through three coloured corners, per pixel, origin pixel (0, 0).
pixel::GradientSpan gradient(const Point (&p)[3], const uint32_t (&argb)[3], int64_t area) {
    pixel::GradientSpan span;
    double perArea = double(kSubpixels) / double(area);
    double toCentreX = double(raster::kHalfPixel - p[0].x) / double(kSubpixels);
    double toCentreY = double(raster::kHalfPixel - p[0].y) / double(kSubpixels);
    for (int k = 0; k < 4; ++k) {
        int shift = 24 - 8 * k;
        double c0 = (argb[0] >> shift) & 0xFF;
        double d1 = double((argb[1] >> shift) & 0xFF) - c0;
        double d2 = double((argb[2] >> shift) & 0xFF) - c0;
        span.perX[k] = (d1 * double(p[2].y - p[0].y) - d2 * double(p[1].y - p[0].y)) * perArea;
        span.perY[k] = (d2 * double(p[1].x - p[0].x) - d1 * double(p[2].x - p[0].x)) * perArea;
        span.atOrigin[k] = c0 + span.perX[k] * toCentreX + span.perY[k] * toCentreY;
    }
    span.prepare();
    return span;
}

} // namespace

uint32_t Rasterizer::pack(Color c) {
    return (channelOf(c.a) << 24) | (channelOf(c.r) << 16) | (channelOf(c.g) << 8) | channelOf(c.b);
}

void Rasterizer::setTarget(uint32_t* pixels, int width, int height, int stride) {
    pixels_ = pixels;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = stride;
    setBand(0, height_);
}

void Rasterizer::setBand(int y0, int y1) {
    bandY0_ = std::clamp(y0, 0, height_);
    bandY1_ = std::clamp(y1, bandY0_, height_);
    setClip(PixelRect{0, 0, width_, height_});
}

void Rasterizer::setClip(PixelRect clip) {
    clip_ = {std::clamp(clip.x0, 0, width_), std::clamp(clip.y0, bandY0_, bandY1_),
             std::clamp(clip.x1, 0, width_), std::clamp(clip.y1, bandY0_, bandY1_)};
}

void Rasterizer::setClip(const ClipRect& clip) {
    if (!(clip.w > 0 && clip.h > 0)) {
        setClip(PixelRect{0, 0, width_, height_});
        return;
    }
    // The pixel-centre rule of shapes: a clip rect keeps what a rect of it would fill.
    auto first = [](float v) {
        return static_cast<int>(std::clamp(std::ceil(double(v) - 0.5), -1.0, double(1 << 24)));
    };
    setClip(
        PixelRect{first(clip.x), first(clip.y), first(clip.x + clip.w), first(clip.y + clip.h)});
}

void Rasterizer::clear(uint32_t rgb) {
    pixel::SolidSpan span(rgb & pixel::kRgb, width_);
    for (int y = bandY0_; y < bandY1_ && width_ > 0; ++y)
        span(pixels_ + static_cast<size_t>(y) * stride_, 0, width_, y);
}

void Rasterizer::triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    if (!pixels_ || clip_.empty()) return;
    if (!raster::insideGuardBand(a) || !raster::insideGuardBand(b) || !raster::insideGuardBand(c)) {
        guarded(a, b, c);
        return;
    }
    fixedTriangle({toFixed(a), toFixed(b), toFixed(c)}, a, b, c);
}

void Rasterizer::guarded(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    for (const RasterVertex* v : {&a, &b, &c})
        if (!std::isfinite(v->x) || !std::isfinite(v->y)) return;
    RasterVertex cut[raster::kMaxGuardCorners];
    int n = raster::cutToGuardBand({a, b, c}, cut);
    for (int i = 1; i + 1 < n; ++i)
        fixedTriangle({toFixed(cut[0]), toFixed(cut[i]), toFixed(cut[i + 1])}, cut[0], cut[i],
                      cut[i + 1]);
}

void Rasterizer::fixedTriangle(const Point (&p)[3], const RasterVertex& a, const RasterVertex& b,
                               const RasterVertex& c) {
    int64_t area = cross(p[0], p[1], p[2]);
    if (area == 0) return;
    if (a.argb == b.argb && b.argb == c.argb) {
        flat(p, 3, area > 0, a.argb);
        return;
    }
    if ((a.argb | b.argb | c.argb) >> 24 == 0) return;
    pixel::GradientSpan span = gradient(p, {a.argb, b.argb, c.argb}, area);
    span.limit = width_;
    fill(p, 3, area > 0, span);
}

void Rasterizer::flat(const Point* corners, int n, bool clockwise, uint32_t argb) {
    uint32_t alpha = argb >> 24;
    if (alpha == 255)
        fill(corners, n, clockwise, pixel::SolidSpan(argb & pixel::kRgb, width_));
    else if (alpha != 0)
        fill(corners, n, clockwise, pixel::BlendSpan(argb, width_));
}

void Rasterizer::triangles(const RasterVertex* v, size_t count) {
    if (!pixels_ || clip_.empty()) return;
    size_t total = count / 3;
    for (size_t i = 0; i < total;) {
        const RasterVertex* t = v + 3 * i;
        size_t run = fanRun(t, total - i);
        if (!offClip(t, 3 * run) && (run == 1 || !fan(t, run)))
            for (size_t k = 0; k < run; ++k)
                triangle(t[3 * k], t[3 * k + 1], t[3 * k + 2]);
        i += run;
    }
}

size_t Rasterizer::fanRun(const RasterVertex* t, size_t left) {
    // The run of flat triangles (centre, p[k], p[k+1]) sharing one centre and colour.
    uint32_t argb = t[0].argb;
    if (t[1].argb != argb || t[2].argb != argb) return 1;
    size_t run = 1;
    for (; run < left && run < kMaxFanTriangles; ++run) {
        const RasterVertex* u = t + 3 * run;
        if (!samePlace(u[0], t[0]) || !samePlace(u[1], u[-1]) || u[0].argb != argb ||
            u[1].argb != argb || u[2].argb != argb)
            break;
    }
    return run;
}

bool Rasterizer::offClip(const RasterVertex* v, size_t count) const {
    // A pixel's margin around the clip keeps this safe from rounding (NaN is never off).
    float minX = v[0].x, maxX = minX, minY = v[0].y, maxY = minY;
    for (size_t k = 1; k < count; ++k) {
        minX = std::min(minX, v[k].x);
        maxX = std::max(maxX, v[k].x);
        minY = std::min(minY, v[k].y);
        maxY = std::max(maxY, v[k].y);
    }
    return maxY < float(clip_.y0 - 1) || minY > float(clip_.y1 + 1) || maxX < float(clip_.x0 - 1) ||
           minX > float(clip_.x1 + 1);
}

bool Rasterizer::fan(const RasterVertex* tris, size_t count) {
    // Corners: the centre, then the rim p[0] .. p[count].
    Point corners[kMaxFanTriangles + 2];
    int n = static_cast<int>(count) + 2;
    auto corner = [tris](int k) -> const RasterVertex& {
        return k == 0 ? tris[0] : k == 1 ? tris[1] : tris[3 * (k - 2) + 2];
    };
    bool inside = true; // (NaN is not)
    for (int k = 0; k < n; ++k)
        inside &= raster::insideGuardBand(corner(k));
    if (!inside) return false;
    for (int k = 0; k < n; ++k)
        corners[k] = toFixed(corner(k));
    bool clockwise = cross(corners[0], corners[1], corners[2]) > 0;
    // Fanned from a corner, the triangles tile the outline when it is convex. Fanned from an
    // inner centre round to the start again, the centre must also be inside: every triangle
    // turns the same way.
    bool closed = corners[n - 1] == corners[1];
    if (closed)
        for (int k = 1; k + 1 < n; ++k) {
            int64_t turn = cross(corners[0], corners[k], corners[k + 1]);
            if (turn == 0 || (turn > 0) != clockwise) return false;
        }
    const Point* outline = closed ? corners + 1 : corners;
    int cornerCount = closed ? n - 2 : n;
    if (!convex(outline, cornerCount, clockwise)) return false;
    flat(outline, cornerCount, clockwise, tris[0].argb);
    return true;
}

template <class Span>
void Rasterizer::fill(const Point* corners, int n, bool clockwise, const Span& span) {
    int top = 0;
    int64_t minX = corners[0].x, maxX = minX, maxY = corners[0].y;
    for (int i = 1; i < n; ++i) {
        if (corners[i].y < corners[top].y) top = i;
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        maxY = std::max(maxY, corners[i].y);
    }
    if (maxX < clip_.x0 * kSubpixels || minX >= clip_.x1 * kSubpixels) return;
    int row = raster::clampToInt(raster::firstCentreFrom(corners[top].y), clip_.y0, clip_.y1);
    int end = raster::clampToInt(raster::firstCentreFrom(maxY), row, clip_.y1);
    if (row >= end) return;
    // Clockwise on screen, the side that follows the corner order runs down the right.
    Chain forward(corners, n, top, 1), backward(corners, n, top, n - 1);
    Chain& left = clockwise ? backward : forward;
    Chain& right = clockwise ? forward : backward;
    if (!left.reach(row) || !right.reach(row)) return;
    raster::RowTarget target{pixels_, static_cast<size_t>(stride_), clip_.x0, clip_.x1};
    for (;;) {
        int stop = std::min({left.end, right.end, end});
        raster::fillRows(left.edge, right.edge, row, stop, target, span);
        row = stop;
        if (row >= end) return;
        if (left.end <= row && !left.reach(row)) return;
        if (right.end <= row && !right.reach(row)) return;
    }
}

bool Rasterizer::covers(const RasterVertex* v, size_t count) const {
    if (!pixels_ || count % 6 != 0 || count == 0 || count > 3 * kMaxCoverTriangles) return false;
    RowRange rows[kMaxCoverTriangles / 2];
    size_t n = 0;
    for (size_t i = 0; i < count; i += 6)
        if (rectangleRows(v + i, rows[n])) ++n;
    std::sort(rows, rows + n, [](const RowRange& a, const RowRange& b) { return a.from < b.from; });
    // Sweep down the band: each rectangle must start at or above the first row not yet covered.
    int64_t next = bandY0_;
    for (size_t k = 0; k < n && next < bandY1_; ++k)
        if (rows[k].from <= next) next = std::max(next, rows[k].to);
    return next >= bandY1_;
}

bool Rasterizer::rectangleRows(const RasterVertex* pair, RowRange& rows) const {
    // Six opaque corners in the guard band on two columns and two rows of fixed point...
    int64_t xs[2], ys[2];
    int nx = 0, ny = 0;
    Point p[6];
    for (int i = 0; i < 6; ++i) {
        if (pair[i].argb >> 24 != 255 || !raster::insideGuardBand(pair[i])) return false;
        p[i] = toFixed(pair[i]);
        if (std::find(xs, xs + nx, p[i].x) == xs + nx) {
            if (nx == 2) return false;
            xs[nx++] = p[i].x;
        }
        if (std::find(ys, ys + ny, p[i].y) == ys + ny) {
            if (ny == 2) return false;
            ys[ny++] = p[i].y;
        }
    }
    if (nx != 2 || ny != 2) return false;
    // ...each triangle on three different corners, the two leaving out opposite corners (so
    // they share a diagonal and tile the rectangle).
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int i = 3 * t; i < 3 * t + 3; ++i)
            seen |= 1 << ((p[i].x == xs[1]) | ((p[i].y == ys[1]) << 1));
        if (__builtin_popcount(seen) != 3) return false;
        missing[t] = __builtin_ctz(~seen & 0xF);
    }
    if ((missing[0] ^ missing[1]) != 3) return false;
    // The pixels it paints: columns and rows whose centres lie from its low edge up to (not
    // on) its high edge. It must span the whole width.
    auto first = [](int64_t v) { return raster::firstCentreFrom(v); };
    int64_t x0 = first(std::min(xs[0], xs[1])), x1 = first(std::max(xs[0], xs[1]));
    if (x0 > 0 || x1 < width_) return false;
    rows = {first(std::min(ys[0], ys[1])), first(std::max(ys[0], ys[1]))};
    return true;
}

void Rasterizer::mask(int x, int y, const uint8_t* coverage, int w, int h, int maskStride,
                      uint32_t argb) {
    uint32_t alpha = argb >> 24;
    if (!pixels_ || alpha == 0) return;
    auto end = [](int from, int size, int limit) {
        return static_cast<int>(std::min<int64_t>(int64_t{from} + size, limit));
    };
    int x0 = std::max(x, clip_.x0), x1 = end(x, w, clip_.x1);
    int y0 = std::max(y, clip_.y0), y1 = end(y, h, clip_.y1);
    uint32_t rgb = argb & pixel::kRgb;
    for (int row = y0; row < y1; ++row) {
        const uint8_t* src = coverage + static_cast<size_t>(row - y) * maskStride;
        uint32_t* dst = pixels_ + static_cast<size_t>(row) * stride_;
        for (int col = x0; col < x1; ++col)
            if (uint32_t cover = src[col - x])
                dst[col] = pixel::over(dst[col], rgb, pixel::div255(cover * alpha));
    }
}

} // namespace wr

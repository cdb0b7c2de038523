#pragma once
// Internal to the renderer: fills triangles and blends text coverage masks straight into an
// XRGB8888 pixel buffer. Corners snap to 1/256 pixel; rows are walked with exact integer edge
// steps and a top-left fill rule (a pixel centre on a left or top edge belongs to the shape, on
// a right or bottom edge to its neighbour), so triangles sharing an edge neither overlap nor
// leave gaps, and the same draw list always gives the same pixels.
#include "platform/render/DrawList.h"
#include "platform/render/backend/EdgeWalk.h"

#include <cstddef>
#include <cstdint>

namespace wr {

/// Pixels [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

/// A corner in screen pixels (y down) with a straight-alpha colour 0xAARRGGBB.
struct RasterVertex {
    float x = 0, y = 0;
    uint32_t argb = 0;
};

class Rasterizer {
  public:
    /// Draws into `pixels` (not owned, XRGB8888, `stride` pixels per row); resets the band
    /// and the clip.
    void setTarget(uint32_t* pixels, int width, int height, int stride);
    /// Draws only rows [y0, y1) from now on, whatever the clip (for drawing one frame in
    /// bands at once, each with its own Rasterizer).
    void setBand(int y0, int y1);
    /// Limits drawing to `clip` cut to the target and the band.
    void setClip(PixelRect clip);
    /// Limits drawing to the pixels whose centres lie in `clip`; w or h <= 0: the whole target.
    void setClip(const ClipRect& clip);
    const PixelRect& clip() const { return clip_; }
    /// The rows drawn (the whole target unless a band was set), across the target's width.
    PixelRect band() const { return {0, bandY0_, width_, bandY1_}; }
    /// Fills the band (the whole target unless one was set) with 0xRRGGBB; ignores the clip.
    void clear(uint32_t rgb);
    /// Fills the pixels whose centres the triangle covers, source over, colours interpolated
    /// across it; either winding. Degenerate triangles and non-finite corners draw nothing.
    void triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);
    /// Fills `count` / 3 triangles in order, with exactly the pixels of triangle() one by one.
    /// Runs of flat-coloured triangles fanned around one corner into a convex shape (circles,
    /// quads) are filled as that one shape, which is much faster.
    void triangles(const RasterVertex* vertices, size_t count);
    /// True when the triangles are sure to paint every pixel of the band opaque (so that a
    /// clear under them can be left out): pairs of opaque triangles tiling axis-aligned
    /// rectangles that span the target's width and stack over the band's rows. Anything
    /// else, however it is shaped, answers false.
    bool covers(const RasterVertex* vertices, size_t count) const;
    /// Blends `argb` through `coverage` (w x h bytes, `maskStride` per row, 255 = full) with
    /// its top-left pixel at (x, y).
    void mask(int x, int y, const uint8_t* coverage, int w, int h, int maskStride, uint32_t argb);

    /// A colour with channels in 0..1 as 0xAARRGGBB, rounded (out-of-range and NaN clamp).
    static uint32_t pack(Color c);

  private:
    using Point = raster::Point;
    struct RowRange {
        int64_t from, to; ///< rows [from, to)
    };
    bool rectangleRows(const RasterVertex* pair, RowRange& rows) const;
    static size_t fanRun(const RasterVertex* tris, size_t left);
    bool offClip(const RasterVertex* v, size_t count) const;
    bool fan(const RasterVertex* tris, size_t count);
    void guarded(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);
    void fixedTriangle(const Point (&p)[3], const RasterVertex& a, const RasterVertex& b,
                       const RasterVertex& c);
    void flat(const Point* corners, int n, bool clockwise, uint32_t argb);
    template <class Span> void fill(const Point* corners, int n, bool clockwise, const Span& span);

    uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, stride_ = 0;
    int bandY0_ = 0, bandY1_ = 0;
    PixelRect clip_;
};

} // namespace wr

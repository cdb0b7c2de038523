#pragma once
// Internal to the rasteriser: cuts triangles reaching very far off screen down to a square
// around it, so that fixed-point edge products stay inside 64 bits.
#include "platform/render/backend/Rasterizer.h"

#include <cmath>

namespace wr::raster {

constexpr float kGuardPixels = 1 << 20; ///< half the side of the square, in pixels
constexpr int kMaxGuardCorners = 8;     ///< a triangle cut by four lines keeps at most 7

/// True when the corner lies inside the square.
inline bool insideGuardBand(const RasterVertex& v) {
    return std::fabs(v.x) <= kGuardPixels && std::fabs(v.y) <= kGuardPixels; // NaN: false
}

/// The part of triangle `tri` inside the square as a convex polygon (colours interpolated);
/// returns the number of corners written to `out` (0 when nothing is left).
int cutToGuardBand(const RasterVertex (&tri)[3], RasterVertex (&out)[kMaxGuardCorners]);

} // namespace wr::raster

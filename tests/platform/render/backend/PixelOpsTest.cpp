/*
 * Compares the row painted by GradientSpan with one computed pixel by pixel in plain 64-bit
 * arithmetic. A span describes each of four channels as a plane, a value at the origin plus a
 * slope per x and per y; prepare() runs once these are filled in, and the call then paints pixels
 * x0 up to but not including x1. The whole 200-pixel row is compared, so a stray write outside
 * that range also fails.
 */
#include "platform/render/backend/PixelOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace wr::pixel {
namespace {

/// A row painted one pixel at a time from 64-bit channel values: what every gradient span
/// must give, however it is painted.
std::vector<uint32_t> reference(const GradientSpan& s, std::vector<uint32_t> row, int x0, int x1,
                                int y) {
    // Channel 0 is alpha and 1 to 3 are the colour, from the high byte down. Values are fixed
    // point with 16 fraction bits.
    int64_t v[4], d[4];
    for (int k = 0; k < 4; ++k) {
        // Clamping comes before rounding because llround has no defined result for values too
        // large for its type. With start and step held to 2^40, 200 steps stay below 2^48, far
        // from overflow.
        v[k] = std::llround(std::clamp((s.atOrigin[k] + s.perX[k] * x0 + s.perY[k] * y) * 65536.0,
                                       -0x1p40, 0x1p40));
        d[k] = std::llround(std::clamp(s.perX[k] * 65536.0, -0x1p40, 0x1p40));
    }
    for (int x = x0; x < x1; ++x) {
        uint32_t c[4];
        for (int k = 0; k < 4; ++k) {
            // Adding half before the shift rounds to nearest: 10.5 is stored as 688128, and 720896
            // >> 16 gives 11. Only the output is clamped, so a channel can leave the range and
            // come back.
            c[k] = static_cast<uint32_t>(std::clamp<int64_t>((v[k] + 32768) >> 16, 0, 255));
            v[k] += d[k];
        }
        uint32_t rgb = (c[1] << 16) | (c[2] << 8) | c[3];
        if (c[0] == 255)
            row[x] = rgb;
        else if (c[0] != 0)
            row[x] = over(row[x], rgb, c[0]);
    }
    return row;
}

struct GradientCase {
    const char* what;
    double atOrigin[4], perX[4], perY[4];
    int x0, x1, y;
};

TEST(GradientSpan, PaintsThePixelsOfOneAtATimeWhateverTheRow) {
    // In the case of falling alpha the value at x is 401.5 - 3.3x, so it drops below 255 near x =
    // 45 and reaches 0 near 122: one row has opaque, blended and untouched pixels.
    const GradientCase cases[] = {
        {"opaque, colours across",
         {255, 10, 200, 30},
         {0, 0.7, -0.45, 0.1},
         {0, 0.2, 0.1, 0},
         3,
         90,
         5},
        {"one opaque colour along the row",
         {255, 90, 91, 92},
         {0, 0, 0, 0},
         {0, 0.3, 0.2, 0.1},
         5,
         150,
         7},
        {"one translucent colour along the row",
         {128, 90, 91, 92},
         {0, 0, 0, 0},
         {0, 0.3, 0, 0},
         9,
         23,
         7},
        {"opaque, a short row", {255, 40, 80, 120}, {0, 1.5, -1, 0.25}, {0, 0, 0, 0}, 7, 10, 0},
        {"opaque, one pixel", {255, 40, 80, 120}, {0, 1.5, -1, 0.25}, {0, 0, 0, 0}, 20, 21, 2},
        {"translucent, alpha along the row",
         {30, 250, 0, 100},
         {2.1, -0.9, 1.3, 0.4},
         {0, 0, 0, 0},
         0,
         117,
         1},
        {"alpha falling through 0 and 255",
         {400, 10, 20, 30},
         {-3.3, 1, 1, 1},
         {0.5, 0, 0, 0},
         1,
         160,
         3},
        {"channels far out of range",
         {255, -900, 1200, 128},
         {0, 31.7, -27.2, 0.001},
         {0, 0, 0, 0},
         0,
         200,
         0},
        {"a sliver's absurd plane",
         {255, 1e9, -1e9, 5},
         {0, 3e7, -2e8, 1e-3},
         {0, 1e6, 0, 0},
         2,
         150,
         4},
        {"steps that overflow 32 bits over the row",
         {255, 100, 50, 0},
         {0, 9e4, 3e3, 2},
         {0, 0, 0, 0},
         0,
         199,
         0},
    };
    for (const GradientCase& c : cases)
        for (int limit : {0, 200}) { // without and with room for quads past the row's end
            GradientSpan span;
            span.limit = limit;
            for (int k = 0; k < 4; ++k) {
                span.atOrigin[k] = c.atOrigin[k];
                span.perX[k] = c.perX[k];
                span.perY[k] = c.perY[k];
            }
            span.prepare();
            std::vector<uint32_t> row(200);
            // Neighbouring pixels start with different colours, so blending with the wrong one
            // shows up.
            for (size_t i = 0; i < row.size(); ++i)
                row[i] = static_cast<uint32_t>(i * 0x010305 + 0x203040) & kRgb;
            // reference() takes the row by value, so the starting pixels are still intact for the
            // span, which paints in place.
            std::vector<uint32_t> expected = reference(span, row, c.x0, c.x1, c.y);
            span(row.data(), c.x0, c.x1, c.y);
            EXPECT_EQ(row, expected) << c.what << ", limit " << limit;
        }
}

} // namespace
} // namespace wr::pixel

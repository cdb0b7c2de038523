#pragma once
// Internal to the rasteriser: integer pixel arithmetic on XRGB8888 and 0xAARRGGBB colours, and
// the span painters that fill one row of a triangle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace wr::pixel {

constexpr uint32_t kRedBlue = 0x00FF00FF;
constexpr uint32_t kGreen = 0x0000FF00;
constexpr uint32_t kRgb = 0x00FFFFFF;
constexpr int kColorFraction = 16; ///< fraction bits of interpolated channels
constexpr int64_t kColorHalf = int64_t{1} << (kColorFraction - 1);

/// x / 255 rounded to nearest, exact for 0 <= x <= 65535.
constexpr uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// Four pixels handled lane by lane (the compiler's vector extension).
using Quad = uint32_t __attribute__((vector_size(16)));

inline Quad loadQuad(const uint32_t* p) {
    Quad q;
    std::memcpy(&q, p, sizeof q);
    return q;
}
inline void storeQuad(uint32_t* p, Quad q) {
    std::memcpy(p, &q, sizeof q);
}

/// Source over for a colour whose red/blue and green lanes are already multiplied by its
/// alpha (plus rounding); `inverse` is 255 - alpha. Two channels share one multiply. For one
/// pixel (uint32_t) or four (Quad), the colour one for all four or one per lane.
template <class T, class S = uint32_t> inline T over(T dst, S srcRedBlue, S srcGreen, S inverse) {
    T rb = srcRedBlue + (dst & kRedBlue) * inverse;
    rb = ((rb + ((rb >> 8) & kRedBlue)) >> 8) & kRedBlue;
    T g = srcGreen + (dst & kGreen) * inverse;
    g = ((g + ((g >> 8) & kGreen)) >> 8) & kGreen;
    return rb | g;
}

/// Source over of 0xRRGGBB `rgb` at `alpha` 0..255 onto `dst`.
inline uint32_t over(uint32_t dst, uint32_t rgb, uint32_t alpha) {
    return over(dst, (rgb & kRedBlue) * alpha + 0x00800080, (rgb & kGreen) * alpha + 0x00008000,
                255 - alpha);
}

constexpr int kWindow = 16; ///< spans up to this long are painted without branching
/// kWindow set lanes then kWindow clear ones: from kWindow - n on, the mask of n pixels.
alignas(64) inline constexpr uint32_t kLanes[2 * kWindow] = {
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};

/// Paints the first `n` (<= kWindow) of the kWindow pixels at `p` with `paint(old quad)`,
/// writing the others back unchanged: a fixed amount of work, whatever the span's length.
template <class Paint> inline void paintWindow(uint32_t* p, int n, const Paint& paint) {
    const uint32_t* mask = kLanes + kWindow - n;
    auto quad = [&](int k) {
        Quad old = loadQuad(p + k), m = loadQuad(mask + k);
        storeQuad(p + k, (paint(old) & m) | (old & ~m));
    };
    quad(0); // written out: a loop here would bring back the branches
    quad(4);
    quad(8);
    quad(12);
}

/// Rows of one opaque colour. Short spans go through a fixed window (when the row has room
/// for it, `limit` being the row's width); longer ones are filled a window at a time, the
/// windows overlapping at the end (harmless for one colour).
struct SolidSpan {
    Quad quad;
    int limit;
    SolidSpan(uint32_t rgb, int rowWidth) : quad{rgb, rgb, rgb, rgb}, limit(rowWidth) {}
    void operator()(uint32_t* row, int x0, int x1, int) const {
        int n = x1 - x0;
        uint32_t* p = row + x0;
        if (n <= kWindow && x0 + kWindow <= limit) {
            paintWindow(p, n, [this](Quad) { return quad; });
        } else if (n >= kWindow) { // whole windows, the last pulled back to end at x1
            for (uint32_t* last = row + x1 - kWindow; p < last; p += kWindow)
                fillWindow(p);
            fillWindow(row + x1 - kWindow);
        } else { // short, at the right end of the row
            for (; p < row + x1; ++p)
                *p = quad[0];
        }
    }
    void fillWindow(uint32_t* p) const {
        storeQuad(p, quad);
        storeQuad(p + 4, quad);
        storeQuad(p + 8, quad);
        storeQuad(p + 12, quad);
    }
};

/// Rows of one translucent colour.
struct BlendSpan {
    uint32_t redBlue, green, inverse;
    int limit;
    BlendSpan(uint32_t argb, int rowWidth) : limit(rowWidth) {
        uint32_t a = argb >> 24;
        redBlue = (argb & kRedBlue) * a + 0x00800080;
        green = (argb & kGreen) * a + 0x00008000;
        inverse = 255 - a;
    }
    void operator()(uint32_t* row, int x0, int x1, int) const {
        int n = x1 - x0;
        if (n <= kWindow && x0 + kWindow <= limit) {
            paintWindow(row + x0, n, [this](Quad d) { return over(d, redBlue, green, inverse); });
            return;
        }
        int x = x0;
        for (; x + 4 <= x1; x += 4)
            storeQuad(row + x, over(loadQuad(row + x), redBlue, green, inverse));
        for (; x < x1; ++x)
            row[x] = over(row[x], redBlue, green, inverse);
    }
};

/// Four signed lanes, for channel values in fixed point.
using SignedQuad = int32_t __attribute__((vector_size(16)));

/// Rows of colours interpolated across the triangle: each channel (a, r, g, b) is a plane
/// value = atOrigin + perX * column + perY * row, sampled at pixel centres. Call prepare()
/// once the planes are set.
struct GradientSpan {
    double atOrigin[4], perX[4], perY[4];
    int64_t perPixel[4] = {}; ///< perX in fixed point: the step from one column to the next
    int limit = 0;            ///< the row's width: quads may read and write back pixels up to it

    /// Works out the per-column steps of the planes.
    void prepare() {
        for (int k = 0; k < 4; ++k)
            perPixel[k] = toFixed(perX[k]);
    }

    void operator()(uint32_t* row, int x0, int x1, int y) const {
        int64_t v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = toFixed(atOrigin[k] + perX[k] * x0 + perY[k] * y);
        const int64_t* d = perPixel;
        if ((d[0] | d[1] | d[2] | d[3]) == 0) { // one colour along the row (vertical gradients)
            fillOne(row, x0, x1, channel(v[0]),
                    (channel(v[1]) << 16) | (channel(v[2]) << 8) | channel(v[3]));
            return;
        }
        int x = x0;
        if (fitsLanes(v, x1 - x0)) x = lanes(row, x0, x1, v);
        for (; x < x1; ++x) {
            uint32_t a = channel(v[0]);
            uint32_t rgb = (channel(v[1]) << 16) | (channel(v[2]) << 8) | channel(v[3]);
            if (a == 255)
                row[x] = rgb;
            else if (a != 0)
                row[x] = over(row[x], rgb, a);
            for (int k = 0; k < 4; ++k)
                v[k] += d[k];
        }
    }
    /// True when every channel value along n (+ a quad) pixels stays far inside 32 bits, so
    /// that the lanes' sums are exactly the 64-bit ones.
    bool fitsLanes(const int64_t (&v)[4], int n) const {
        constexpr int64_t kLaneLimit = int64_t{1} << 30;
        for (int k = 0; k < 4; ++k) {
            int64_t last = v[k] + perPixel[k] * (n + 4);
            if (std::max(std::abs(v[k]), std::abs(last)) >= kLaneLimit) return false;
        }
        return true;
    }
    /// Paints from x0 on with the channels in lanes, four pixels at a time (the last few too
    /// when the row has room for a quad); returns the first column left undone and moves `v`
    /// on to it.
    int lanes(uint32_t* row, int x0, int x1, int64_t (&v)[4]) const {
        return inRange(v, x1 - x0) ? lanesOf<false>(row, x0, x1, v) : lanesOf<true>(row, x0, x1, v);
    }
    /// True when every channel along the n pixels already lies in 0..255: no clamping.
    bool inRange(const int64_t (&v)[4], int n) const {
        for (int k = 0; k < 4; ++k) {
            int64_t last = v[k] + perPixel[k] * (n - 1);
            if (std::min(v[k], last) + kColorHalf < 0 ||
                std::max(v[k], last) + kColorHalf >= (int64_t{256} << kColorFraction))
                return false;
        }
        return true;
    }
    template <bool Clamp> int lanesOf(uint32_t* row, int x0, int x1, int64_t (&v)[4]) const {
        SignedQuad value[4], step[4];
        for (int k = 0; k < 4; ++k) {
            auto start = static_cast<int32_t>(v[k]), d = static_cast<int32_t>(perPixel[k]);
            value[k] = SignedQuad{start, start + d, start + 2 * d, start + 3 * d};
            step[k] = SignedQuad{} + 4 * d;
        }
        bool opaque = perPixel[0] == 0 && channel(v[0]) == 255;
        auto paint = [&](Quad old) {
            Quad rgb = (laneChannel<Clamp>(value[1]) << 16) | (laneChannel<Clamp>(value[2]) << 8) |
                       laneChannel<Clamp>(value[3]);
            if (opaque) return rgb;
            Quad a = laneChannel<Clamp>(value[0]);
            Quad mixed = over(old, (rgb & kRedBlue) * a + 0x00800080,
                              (rgb & kGreen) * a + 0x00008000, 255 - a);
            return a == 0 ? old : mixed;
        };
        int x = x0;
        for (; x + 4 <= x1; x += 4) {
            storeQuad(row + x, paint(opaque ? Quad{} : loadQuad(row + x)));
            for (int k = 0; k < 4; ++k)
                value[k] += step[k];
        }
        if (x < x1 && x + 4 <= limit) { // the last few through a masked quad
            const uint32_t* mask = kLanes + kWindow - (x1 - x);
            Quad old = loadQuad(row + x), m = loadQuad(mask);
            storeQuad(row + x, (paint(old) & m) | (old & ~m));
            return x1;
        }
        for (int k = 0; k < 4; ++k)
            v[k] += perPixel[k] * (x - x0);
        return x;
    }
    /// The lanes' channels 0..255, as channel() does for one (unclamped: values known to be
    /// in range; lanes past a row's end may then hold anything, and are masked off).
    template <bool Clamp> static Quad laneChannel(SignedQuad v) {
        SignedQuad c = (v + SignedQuad{} + static_cast<int32_t>(kColorHalf)) >> kColorFraction;
        if constexpr (Clamp) {
            c = c < 0 ? SignedQuad{} : c;
            c = c > 255 ? SignedQuad{} + 255 : c;
        }
        return reinterpret_cast<Quad>(c);
    }
    void fillOne(uint32_t* row, int x0, int x1, uint32_t a, uint32_t rgb) const {
        if (a == 255)
            SolidSpan(rgb, limit)(row, x0, x1, 0);
        else if (a != 0)
            for (int x = x0; x < x1; ++x)
                row[x] = over(row[x], rgb, a);
    }
    /// Channel units to fixed point, held to a range that cannot overflow along a row (slivers
    /// can have absurdly steep planes; their pixels clamp anyway). Rounds half away from zero,
    /// as std::llround does, without its library call.
    static int64_t toFixed(double v) {
        constexpr double kLimit = double(int64_t{1} << 40);
        double scaled = std::clamp(v * (1 << kColorFraction), -kLimit, kLimit);
        auto whole = static_cast<int64_t>(scaled);         // towards zero
        double rest = scaled - static_cast<double>(whole); // exact below 2^52
        return whole + (rest >= 0.5) - (rest <= -0.5);
    }
    static uint32_t channel(int64_t v) {
        return static_cast<uint32_t>(
            std::clamp<int64_t>((v + kColorHalf) >> kColorFraction, 0, 255));
    }
};

} // namespace wr::pixel

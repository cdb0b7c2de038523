#include "platform/render/backend/Rasterizer.h"

#include "platform/render/backend/FramePlan.h"
#include "platform/render/backend/RasterBands.h"

#include "platform/render/Drawable.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace wr {
namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr uint32_t kHalfWhite = 0x80FFFFFF; // on black: 0x80 once, 0xC0 twice

/// A small frame to draw into, black at the start.
struct Frame {
    int w, h;
    std::vector<uint32_t> px;
    Rasterizer r;
    Frame(int width = 24, int height = 20) : w(width), h(height), px(size_t(w) * h) {
        r.setTarget(px.data(), w, h, w);
        r.clear(0);
    }
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
    void tri(Vec2 a, Vec2 b, Vec2 c, uint32_t argb) {
        r.triangle({a.x, a.y, argb}, {b.x, b.y, argb}, {c.x, c.y, argb});
    }
    /// How many pixels are `value`.
    size_t count(uint32_t value) const { return size_t(std::count(px.begin(), px.end(), value)); }
    /// True when every pixel in [x0, x1) x [y0, y1) is `inside` and every other one `outside`.
    bool exactly(int x0, int y0, int x1, int y1, uint32_t inside, uint32_t outside = 0) const {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
                if (at(x, y) != (in ? inside : outside)) return false;
            }
        return true;
    }
};

std::vector<RasterVertex> quad(Vec2 min, Vec2 max, uint32_t argb) {
    return {{min.x, min.y, argb}, {max.x, min.y, argb}, {max.x, max.y, argb},
            {min.x, min.y, argb}, {max.x, max.y, argb}, {min.x, max.y, argb}};
}

TEST(Rasterizer, RectanglesCoverThePixelsWhoseCentresTheyContain) {
    struct Case {
        Vec2 min, max;
        int x0, y0, x1, y1; // covered pixels
    };
    const std::vector<Case> cases = {
        {{2, 3}, {7, 9}, 2, 3, 7, 9},               // on pixel edges
        {{2.4f, 3.6f}, {7.5f, 9.5f}, 2, 4, 7, 9},   // centres on the right/bottom edge: out
        {{2.5f, 3.5f}, {7.6f, 9.51f}, 2, 3, 8, 10}, // centres on the left/top edge: in
        {{-5, -5}, {3, 2}, 0, 0, 3, 2},             // partly off the frame
        {{2.6f, 3}, {3.4f, 9}, 3, 3, 3, 9},         // narrower than a pixel, no centre: empty
        {{30, 3}, {40, 9}, 0, 0, 0, 0},             // wholly outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min.x << "," << c.min.y << " " << c.max.x);
        Frame f;
        auto v = quad(c.min, c.max, kOpaqueWhite);
        f.r.triangles(v.data(), v.size());
        EXPECT_TRUE(f.exactly(c.x0, c.y0, c.x1, c.y1, 0xFFFFFF));
    }
}

TEST(Rasterizer, TrianglesSharingEdgesCoverEveryPixelOnce) {
    // A jittered grid of triangles in both windings over [0, 20] x [0, 16], blended at one
    // half: a pixel drawn twice would read 0xC0, a missed one 0.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> jitter(-0.45f, 0.45f);
    const int cols = 8, rows = 6;
    std::vector<Vec2> p((cols + 1) * (rows + 1));
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            bool border = i == 0 || j == 0 || i == cols || j == rows;
            float x = 2.5f * i + (border ? 0 : jitter(rng)), y = 16.0f / rows * j;
            p[size_t(j) * (cols + 1) + i] = {x, border ? y : y + jitter(rng)};
        }
    Frame f;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            auto at = [&](int di, int dj) { return p[size_t(j + dj) * (cols + 1) + i + di]; };
            f.tri(at(0, 0), at(1, 0), at(1, 1), kHalfWhite); // clockwise on screen
            f.tri(at(0, 0), at(0, 1), at(1, 1), kHalfWhite); // counter-clockwise
        }
    EXPECT_TRUE(f.exactly(0, 0, 20, 16, 0x808080));
}

TEST(Rasterizer, FansFilledAsOneShapeGiveThePixelsOfTheirTriangles) {
    // Circles (fanned from the centre) and polygons fanned from a corner, in both windings;
    // fans that are not one convex shape must fall back to their triangles.
    auto circle = [](Vec2 c, float r, int n, bool flip, uint32_t argb) {
        std::vector<RasterVertex> v;
        for (int i = 0; i < n; ++i) {
            float a0 = 6.2831853f * i / n, a1 = 6.2831853f * (i + 1) / n;
            if (flip) a0 = -a0, a1 = -a1;
            v.push_back({c.x, c.y, argb});
            v.push_back({c.x + r * std::cos(a0), c.y + r * std::sin(a0), argb});
            v.push_back({c.x + r * std::cos(a1), c.y + r * std::sin(a1), argb});
        }
        return v;
    };
    auto cornerFan = [](std::vector<Vec2> pts, uint32_t argb) {
        std::vector<RasterVertex> v;
        for (size_t i = 1; i + 1 < pts.size(); ++i)
            for (Vec2 q : {pts[0], pts[i], pts[i + 1]})
                v.push_back({q.x, q.y, argb});
        return v;
    };
    auto closedFan = [&](Vec2 centre, std::vector<Vec2> rim) {
        rim.push_back(rim.front());
        rim.insert(rim.begin(), centre);
        return cornerFan(rim, kHalfWhite);
    };
    std::vector<std::vector<RasterVertex>> shapes = {
        circle({11.3f, 9.7f}, 7.2f, 14, false, kHalfWhite),
        circle({12, 10}, 9, 32, true, kOpaqueWhite),
        circle({5.5f, 5.5f}, 0.7f, 32, false, kHalfWhite), // tiny: corners snap together
        cornerFan({{1, 1}, {20.3f, 2.2f}, {18, 17.5f}, {6.5f, 15}, {0.5f, 9}}, kHalfWhite),
        cornerFan({{1, 1}, {0.5f, 9}, {6.5f, 15}, {18, 17.5f}, {20.3f, 2.2f}}, kHalfWhite),
        cornerFan({{2, 2}, {20, 2}, {8, 8}, {20, 18}, {2, 18}}, kHalfWhite), // concave
        closedFan({3, 10}, {{10, 4}, {20, 10}, {10, 16}, {7, 10}}), // centre outside the rim
        // Round the centre twice: a five-pointed star, every triangle turning the same way.
        closedFan({12, 10}, {{21, 10}, {4.7f, 15.3f}, {14.8f, 1.4f}, {14.8f, 18.6f}, {4.7f, 4.7f}}),
        cornerFan({{2, 10}, {10, 2}, {14, 10}, {10, 18}, {6, 10}}, kHalfWhite), // overlaps itself
    };
    const size_t drawn = shapes.size(); // each of these covers some pixels
    std::mt19937 rng(11);               // and a crowd of circles at odd places and sizes
    std::uniform_real_distribution<float> u(0, 1);
    for (int i = 0; i < 60; ++i)
        shapes.push_back(circle({24 * u(rng), 20 * u(rng)}, 0.3f + 12 * u(rng),
                                6 + int(26 * u(rng)), i % 2, i % 3 ? kHalfWhite : kOpaqueWhite));
    for (size_t s = 0; s < shapes.size(); ++s) {
        SCOPED_TRACE(s);
        const auto& v = shapes[s];
        Frame together, oneByOne;
        together.r.triangles(v.data(), v.size());
        for (size_t i = 0; i < v.size(); i += 3)
            oneByOne.r.triangle(v[i], v[i + 1], v[i + 2]);
        EXPECT_EQ(together.px, oneByOne.px);
        if (s < drawn) {
            EXPECT_LT(together.count(0), together.px.size());
        }
    }
}

TEST(Rasterizer, DegenerateAndBrokenTrianglesDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<Vec2>> cases = {
        {{1, 1}, {10, 10}, {19, 19}},   // collinear
        {{5, 5}, {5, 5}, {5, 5}},       // one point
        {{2, 2}, {2, 2}, {15, 9}},      // two corners the same
        {{2, 2}, {nan, 3}, {15, 9}},    // not a number
        {{2, 2}, {inf, 3}, {15, -inf}}, // infinite
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c[1].x);
        Frame f;
        f.tri(c[0], c[1], c[2], kOpaqueWhite);
        std::vector<RasterVertex> v = {{c[0].x, c[0].y, kOpaqueWhite},
                                       {c[1].x, c[1].y, kOpaqueWhite},
                                       {c[2].x, c[2].y, kOpaqueWhite}};
        v.insert(v.end(), v.begin(), v.end());
        f.r.triangles(v.data(), v.size());
        EXPECT_TRUE(f.exactly(0, 0, 0, 0, 0, 0));
    }
    Frame transparent;
    transparent.tri({0, 0}, {24, 0}, {0, 20}, 0x00FFFFFF);
    EXPECT_TRUE(transparent.exactly(0, 0, 0, 0, 0, 0));
}

TEST(Rasterizer, ClipRectsKeepThePixelsWhoseCentresTheyContain) {
    struct Case {
        ClipRect clip;
        int x0, y0, x1, y1;
    };
    const std::vector<Case> cases = {
        {{3, 4, 5, 2}, 3, 4, 8, 6},
        {{3.5f, 4.2f, 5, 2.4f}, 3, 4, 8, 7}, // 3.5 in, 8.5 out; 4.2 -> row 4, 6.6 -> row 7
        {{-10, -10, 15, 100}, 0, 0, 5, 20},
        {{0, 0, 0, 0}, 0, 0, 24, 20}, // no clip
        {{30, 2, 4, 4}, 0, 0, 0, 0},  // off the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.x);
        Frame f;
        f.r.setClip(c.clip);
        auto v = quad({-100, -100}, {100, 100}, kOpaqueWhite); // covers everything
        f.r.triangles(v.data(), v.size());
        f.tri({-50, -50}, {200, 0}, {0, 200}, kHalfWhite); // over it, through the other path
        EXPECT_TRUE(f.exactly(c.x0, c.y0, c.x1, c.y1, 0xFFFFFF));
    }
}

TEST(Rasterizer, HugeTrianglesAreCutExactly) {
    // Corners millions of pixels away; their shared edge runs through (12, 10). The seam
    // still neither gaps nor overlaps.
    Frame f;
    const Vec2 from{12 - 3e7f, 10 - 2e7f}, to{12 + 3e7f, 10 + 2e7f};
    f.tri(from, to, {12 + 3e7f, 10 - 2e7f}, kHalfWhite);
    f.tri(from, to, {12 - 3e7f, 10 + 2e7f}, kHalfWhite);
    EXPECT_TRUE(f.exactly(0, 0, 24, 20, 0x808080));
}

TEST(Rasterizer, ColoursInterpolateLinearlyToTheCorners) {
    // Corners on pixel centres: pixel x of the ramp is exactly x (red), 255 - x (blue), and
    // alpha fades from opaque to clear over black.
    Frame f(256, 4);
    auto ramp = [&](float y, uint32_t left, uint32_t right) {
        f.r.triangle({0.5f, y, left}, {255.5f, y, right}, {255.5f, y + 1, right});
        f.r.triangle({0.5f, y, left}, {255.5f, y + 1, right}, {0.5f, y + 1, left});
    };
    ramp(0.5f, 0xFF0000FF, 0xFFFF0000);
    ramp(2.5f, 0xFF00FF00, 0x0000FF00);
    for (int x = 0; x < 255; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(f.at(x, 0), uint32_t(x) << 16 | uint32_t(255 - x));
        EXPECT_EQ(f.at(x, 2), (255 - uint32_t(x)) << 8); // green at alpha 255 - x over black
    }
    EXPECT_EQ(f.at(255, 0), 0u); // the right corners' column is the neighbour's
}

TEST(Rasterizer, SourceOverBlendsExactly) {
    // Every alpha over a few backgrounds: round((src * a + dst * (255 - a)) / 255) per channel,
    // the background untouched at 0 and replaced at 255; in a short span and a long one.
    const uint32_t backgrounds[] = {0x000000, 0xFFFFFF, 0x8FD3F4, 0x123456};
    const uint32_t colours[] = {0xFFFFFF, 0x000000, 0xE63946, 0x01FE80};
    for (uint32_t bg : backgrounds)
        for (uint32_t rgb : colours)
            for (uint32_t a = 0; a < 256; ++a) {
                Frame f(40, 2);
                f.r.clear(bg);
                f.tri({0, 0}, {10, 0}, {0, 10}, a << 24 | rgb);
                auto v = quad({12, 0}, {40, 2}, a << 24 | rgb);
                f.r.triangles(v.data(), v.size());
                uint32_t expected = 0;
                for (int shift : {16, 8, 0}) {
                    uint32_t s = (rgb >> shift) & 0xFF, d = (bg >> shift) & 0xFF;
                    expected |= uint32_t(std::lround((s * a + d * (255 - a)) / 255.0)) << shift;
                }
                ASSERT_EQ(f.at(1, 0), expected) << std::hex << bg << " " << rgb << " " << a;
                ASSERT_EQ(f.at(39, 1), expected) << std::hex << bg << " " << rgb << " " << a;
                ASSERT_EQ(f.at(11, 0), bg);
            }
}

TEST(Rasterizer, MasksBlendTheirCoverageInsideTheClip) {
    Frame f(8, 4);
    f.r.clear(0x204060);
    const uint8_t coverage[] = {128, 0,   255, 255, //
                                255, 255, 255, 255};
    f.r.setClip(PixelRect{0, 0, 3, 4});
    f.r.mask(0, 1, coverage, 4, 2, 4, 0xFFFFFFFF);
    EXPECT_EQ(f.at(0, 1), 0x90A0B0u); // half of white over the blue
    EXPECT_EQ(f.at(1, 1), 0x204060u); // no coverage
    EXPECT_EQ(f.at(2, 1), 0xFFFFFFu);
    EXPECT_EQ(f.at(3, 1), 0x204060u); // outside the clip
    EXPECT_EQ(f.at(2, 2), 0xFFFFFFu);
    EXPECT_EQ(f.at(3, 2), 0x204060u);
    EXPECT_EQ(f.at(0, 0), 0x204060u);
    // Half black, hanging off the frame's left and bottom edges.
    f.r.setClip(PixelRect{0, 0, 8, 4});
    f.r.mask(-1, 3, coverage, 4, 2, 4, 0x80000000);
    EXPECT_EQ(f.at(0, 3), 0x204060u); // coverage 0
    EXPECT_EQ(f.at(1, 3), 0x102030u);
    EXPECT_EQ(f.at(2, 3), 0x102030u);
    EXPECT_EQ(f.at(3, 3), 0x204060u);
}

TEST(Rasterizer, PackRoundsAndClampsChannels) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Rasterizer::pack({1, 0, 0.5f, 1}), 0xFFFF0080u);
    EXPECT_EQ(Rasterizer::pack({2, -1, nan, 0.2f}), 0x33FF0000u);
}

TEST(FramePlan, PaintingInBandsFromVerticesMadeInPartsGivesTheSamePixels) {
    DrawList list;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(0, 1);
    for (int i = 0; i < 40; ++i) {
        Vec2 at{120 * u(rng), 90 * u(rng)};
        Color c{u(rng), u(rng), u(rng), i % 3 ? 1.0f : 0.5f};
        list.circle(DrawSpace::Screen, 0, i, at, 3 + 20 * u(rng), c, 6 + i % 20);
        list.line(DrawSpace::Screen, 0, i, at, {120 * u(rng), 90 * u(rng)}, 2.5f, c,
                  i % 4 ? ClipRect{} : ClipRect{10, 20, 60, 30});
    }
    // Shapes of many chunks of triangles, some reaching into a band by only their last chunks.
    list.circle(DrawSpace::Screen, 0, 97, {60, 46}, 30, {0.2f, 0.9f, 0.4f, 0.6f}, 150);
    list.circle(DrawSpace::Screen, 0, 97, {20, 1.4f}, 12, {0.9f, 0.1f, 0.4f, 1}, 90);
    // Shapes reaching less than a pixel into a band still cover its row centres.
    list.rect(DrawSpace::Screen, 0, 98, {5, 40}, {50, 45.7f}, {1, 1, 0, 1});
    list.rect(DrawSpace::Screen, 0, 98, {60, 45.3f}, {100, 60}, {1, 0, 1, 1});
    list.triangles(DrawSpace::Screen, 0, 99,
                   {{{0, 0}, {1, 0, 0, 1}, {}},
                    {{120, 30}, {0, 1, 0, 0.3f}, {}},
                    {{10, 90}, {0, 0, 1, 0.8f}, {}}});
    const uint8_t coverage[] = {255, 200, 100, 0, 60, 255};
    // One plan makes its vertices in one go; the other in parts (in any order, as threads
    // would) and paints in bands.
    FramePlan plan, parted;
    for (FramePlan* p : {&plan, &parted}) {
        p->reset(Color::hex(0x8FD3F4));
        for (const DrawCommand* c : list.sorted())
            p->addTriangles(*c, ViewInfo{});
        p->addMask(coverage, 30, 44, 3, 2, {1, 1, 1, 0.7f}, {});
    }
    plan.makeVertices(0, 1);
    for (int part : {2, 0, 3, 1})
        parted.makeVertices(part, 4);
    Frame whole(120, 90), banded(120, 90);
    plan.paint(whole.r);
    const int edges[] = {0, 1, 2, 45, 46, 90}; // bands of one row and of many, split at the mask
    for (size_t b = 0; b + 1 < std::size(edges); ++b) {
        Rasterizer r;
        r.setTarget(banded.px.data(), 120, 90, 120);
        r.setBand(edges[b], edges[b + 1]);
        parted.paint(r);
    }
    EXPECT_EQ(whole.px, banded.px);
    EXPECT_GT(whole.count(0x8FD3F4), 100u);
}

TEST(RasterBands, EveryBandRunsOnceAFrame) {
    RasterBands bands;
    for (int count : {1, 3, 2, 4, 4, 1, 3}) {
        std::atomic<int> runs[RasterBands::kMaxBands] = {};
        bands.run(count, [&](int band) { ++runs[band]; });
        for (int b = 0; b < RasterBands::kMaxBands; ++b)
            EXPECT_EQ(runs[b].load(), b < count ? 1 : 0) << count << " " << b;
    }
}

/// Draws a list of commands each frame (screen pixels).
struct Scripted : Drawable {
    std::function<void(DrawList&)> script;
    void draw(DrawList& out, const ViewInfo&) override { script(out); }
};

TEST(Rasterizer, TextAndShapesDrawInListOrder) {
    Engine engine;
    LaunchOptions headless;
    auto& render = engine.addSystem<RenderSystem>(engine, headless);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    Scripted probe;
    probe.script = [&](DrawList& out) {
        // Left: text, then a rect over it. Right: a rect, then text over it. The order
        // numbers, not the submission order, decide. Below: a rect and text clipped.
        out.rect(DrawSpace::Screen, 0, 1, {100, 100}, {300, 200}, blue);
        out.text(DrawSpace::Screen, 0, 0, "WWWW", {110, 120}, 48, red);
        out.text(DrawSpace::Screen, 0, 3, "WWWW", {510, 120}, 48, red);
        out.rect(DrawSpace::Screen, 0, 2, {500, 100}, {700, 200}, blue);
        ClipRect clip{100, 400, 50, 30};
        out.rect(DrawSpace::Screen, 0, 4, {0, 300}, {400, 600}, blue, clip);
        out.text(DrawSpace::Screen, 0, 5, "WWWW", {140, 380}, 48, red, TextAlign::Left, clip);
    };
    ASSERT_TRUE(render.drawFrame());
    int w = 0, h = 0;
    auto px = render.framePixels(w, h);
    auto count = [&](int x0, int y0, int x1, int y1, uint32_t rgb) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += (px[size_t(y) * w + x] & 0xFFFFFF) == rgb;
        return n;
    };
    EXPECT_EQ(count(100, 100, 300, 200, 0x0000FF), 200 * 100); // the text is under the rect
    EXPECT_GT(count(500, 100, 700, 200, 0xFF0000), 200);       // the text shows on top
    EXPECT_LT(count(500, 100, 700, 200, 0x0000FF), 200 * 100);
    int inClip = count(100, 400, 150, 430, 0x0000FF) + count(100, 400, 150, 430, 0xFF0000);
    EXPECT_GT(count(140, 400, 150, 430, 0xFF0000), 0);
    EXPECT_EQ(count(0, 300, 400, 600, 0x0000FF) + count(0, 300, 400, 600, 0xFF0000), inClip);
}

} // namespace
} // namespace wr

namespace wr {
namespace {

/// Two triangles of an axis-aligned rectangle; `crossed` makes the second leave out a
/// corner next to the first one's, so that they overlap and leave a gap.
std::vector<DrawVertex> rectangle(Vec2 min, Vec2 max, Color c, bool crossed = false) {
    DrawVertex a{{min.x, min.y}, c, {}}, b{{max.x, min.y}, c, {}}, d{{max.x, max.y}, c, {}},
        e{{min.x, max.y}, c, {}};
    if (crossed) return {a, b, d, b, d, e};
    return {a, b, d, a, d, e};
}

TEST(FramePlan, AFrameNeverShowsWhatWasThereBeforeAndASkyCoveringItSkipsTheClear) {
    const Color sky = Color::hex(0x4080C0), deep = Color::hex(0x102030);
    const Color translucent{0.2f, 0.4f, 0.6f, 0.5f};
    auto graded = [deep](std::vector<DrawVertex> v) { // the bottom corners darker
        for (DrawVertex& d : v)
            if (d.position.y > 13) d.color = deep;
        return v;
    };
    auto join = [](std::vector<DrawVertex> a, const std::vector<DrawVertex>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        std::vector<DrawVertex> first; ///< the frame's first triangles
        bool covers;
    };
    const Case cases[] = {
        {"one rectangle past every edge", rectangle({-50, -50}, {90, 70}, sky), true},
        {"stacked bands, one a gradient",
         join(rectangle({-5, -5}, {45, 12.5f}, sky),
              join(graded(rectangle({-5, 12.5f}, {45, 20.2f}, sky)),
                   rectangle({-5, 20.2f}, {45, 40}, deep))),
         true},
        {"a row left between bands",
         join(rectangle({-5, -5}, {45, 12}, sky), rectangle({-5, 13}, {45, 40}, deep)), false},
        {"the right edge on the last column's centre", rectangle({-5, -5}, {39.5f, 40}, sky),
         false},
        {"the top edge just below the first row's centre", rectangle({-5, 0.6f}, {45, 40}, sky),
         false},
        {"triangles crossing instead of sharing a diagonal",
         rectangle({-5, -5}, {45, 40}, sky, true), false},
        {"a translucent sky", rectangle({-5, -5}, {45, 40}, translucent), false},
        {"a triangle alone",
         {{{-100, -100}, sky, {}}, {{300, -100}, sky, {}}, {{-100, 300}, sky, {}}},
         false},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.triangles(DrawSpace::Screen, 0, 0, c.first);
        list.circle(DrawSpace::Screen, 0, 1, {20, 15}, 6, {1, 0, 0, 0.5f});
        std::vector<uint32_t> painted[2];
        for (uint32_t before : {0x00123456u, 0x00FEDCBAu}) {
            FramePlan plan;
            plan.reset(Color::hex(0x8FD3F4));
            for (const DrawCommand* d : list.sorted())
                plan.addTriangles(*d, ViewInfo{});
            plan.makeVertices(0, 1);
            Frame f(40, 30);
            std::fill(f.px.begin(), f.px.end(), before);
            const int edges[] = {0, 13, 30};
            for (size_t b = 0; b + 1 < std::size(edges); ++b) {
                Rasterizer r;
                r.setTarget(f.px.data(), 40, 30, 40);
                r.setBand(edges[b], edges[b + 1]);
                plan.paint(r);
            }
            painted[before == 0x00123456u ? 0 : 1] = f.px;
        }
        EXPECT_EQ(painted[0], painted[1]) << c.what;
        std::vector<RasterVertex> screen;
        for (const DrawVertex& v : c.first)
            screen.push_back({v.position.x, v.position.y, Rasterizer::pack(v.color)});
        Frame f(40, 30);
        EXPECT_EQ(f.r.covers(screen.data(), screen.size()), c.covers) << c.what;
    }
}

} // namespace
} // namespace wr

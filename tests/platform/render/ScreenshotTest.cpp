/*
 * Runs whole game sessions on the RenderTest scene and checks the pictures that come out, as PNG
 * files on disk or as pixels read back from the render system. Most tests start a headless
 * session, step it with run, and then look at the file's header or at the pixels. The order
 * counts: a picture asked for with frame -1 is written when the session is destroyed, so its test
 * closes a scope before reading the file. The windowed test calls start alone, because its picture
 * has to come from the load.
 */
#include "app/App.h"
#include "platform/render/RenderSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace wr {
namespace {

// The process id keeps test processes running side by side from sharing a file. Within one process
// the same name gives the same path, so a test can call this again to find a file it made earlier.
std::string tempPng(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("wr_" + std::string(name) + "_" + std::to_string(getpid()) + ".png"))
        .string();
}

/// Width and height from a PNG header, or {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const std::string& path) {
    // A missing file or one shorter than 24 bytes leaves the stream failed, and that ends in {0,
    // 0} just as a wrong signature does.
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in || !std::equal(sig, sig + 8, h)) return {0, 0};
    // PNG numbers are big-endian. Width is at byte 16 and height at 20, after the signature and
    // the first chunk's length and type: bytes 00 00 05 00 give 5 << 8 = 1280.
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20)};
}

// A frame of -1 asks for the picture at the session's end. A frame of 10 has the file there after
// the tenth frame has run, but not after the ninth.
LaunchOptions shotOptions(const std::string& file, long frame) {
    LaunchOptions o;
    o.headless = true;
    o.scene = "RenderTest";
    o.screenshotFile = file;
    o.screenshotFrame = frame;
    return o;
}

TEST(Screenshot, AWindowedSceneIsDrawnOnceAtItsLoadBeforeAnyFrameIsShown) {
#ifdef __SANITIZE_ADDRESS__
    // SDL's video start-up leaves allocations in the system libraries it loads.
    GTEST_SKIP() << "not under the address sanitizer";
#endif
    test::TempDir dir;
    LaunchOptions o;
    o.headless = false;
    o.mute = true;
    o.ads = "none";
    o.dataDir = (dir.path() / "data").string();
    o.scene = "RenderTest";
    GameSession s(o);
    // Machines without a display skip the test here instead of failing it.
    if (!s.start() || !RenderSystem::current()) GTEST_SKIP() << "no window here";
    int w = 0, h = 0;
    std::vector<uint32_t> px = RenderSystem::current()->framePixels(w, h);
    ASSERT_EQ(px.size(), static_cast<size_t>(w) * static_cast<size_t>(h));
    ASSERT_GT(px.size(), 0u) << "the canvas and the first picture come with the load";
    EXPECT_EQ(px[10 * static_cast<size_t>(w) + 10] & 0xFFFFFF, 0x8FD3F4u) << "the sky";
}

TEST(Screenshot, HeadlessRunWritesTheLastFrameWithSpritesMeshTextAndParticles) {
    std::string file = tempPng("last");
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    {
        GameSession s(shotOptions(file, -1));
        ASSERT_TRUE(s.start());
        s.run(30, false);
        EXPECT_FALSE(std::filesystem::exists(file)); // written when the session ends
        auto* r = s.engine().system<RenderSystem>();
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->saveScreenshot(tempPng("probe")));
        // Read while the session lives, since the render system belongs to its engine. The vector
        // outlasts the scope for the checks below.
        px = r->framePixels(w, h);
    }
    EXPECT_EQ(pngSize(file), (std::pair<int, int>{1280, 720}));
    EXPECT_GT(std::filesystem::file_size(file), 20000u);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; };
    // Searches a half-open box for one exact match, so blended edge pixels do no harm, but at
    // least one pixel must show the pure colour.
    auto hasColour = [&](uint32_t rgb, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (at(x, y) == rgb) return true;
        return false;
    };
    std::set<uint32_t> distinct(px.begin(), px.end());
    EXPECT_GT(distinct.size(), 50u);
    EXPECT_EQ(at(10, 10), 0x8FD3F4u);                       // the camera's sky colour
    EXPECT_TRUE(hasColour(0xD9A05B, 380, 460, 540, 545));   // crate sprites
    EXPECT_TRUE(hasColour(0x2B2D42, 400, 40, 880, 100));    // the title text
    EXPECT_TRUE(hasColour(0xFFD23F, 1000, 200, 1150, 520)); // coin particles
    // Only the balance of blue (low byte) against red (bits 16 to 23) is checked, so the exact
    // shade may vary.
    uint32_t water = at(1072, 612);                         // inside the water mesh
    EXPECT_GT(water & 0xFF, (water >> 16) & 0xFF);          // more blue than red
    std::filesystem::remove(file);
    std::filesystem::remove(tempPng("probe"));
}

TEST(Screenshot, AtAGivenFrameDuringTheRun) {
    std::string file = tempPng("frame");
    GameSession s(shotOptions(file, 10));
    ASSERT_TRUE(s.start());
    s.run(9, false);
    EXPECT_FALSE(std::filesystem::exists(file));
    s.run(1, false);
    EXPECT_EQ(pngSize(file), (std::pair<int, int>{1280, 720}));
    std::filesystem::remove(file);
}

TEST(Screenshot, PlainHeadlessRunsDrawNothing) {
    LaunchOptions o;
    o.headless = true;
    o.scene = "RenderTest";
    GameSession s(o);
    ASSERT_TRUE(s.start());
    s.run(3, false);
    int w = 0, h = 0;
    // With neither a window nor a screenshot file asked for, three frames leave no pixels at all.
    EXPECT_TRUE(s.engine().system<RenderSystem>()->framePixels(w, h).empty());
}

TEST(Screenshot, AHeadlessPictureTakesTheOffscreenSizeAsked) {
    std::string file = tempPng("small");
    GameSession s(shotOptions(file, -1));
    ASSERT_TRUE(s.start());
    auto* r = s.engine().system<RenderSystem>();
    ASSERT_TRUE(r);
    r->setOffscreenSize(0, 600); // ignored
    EXPECT_EQ(r->frameWidth(), 1280);
    r->setOffscreenSize(800, 600);
    s.run(2, false);
    // Saves at once, while the session is still running, unlike the picture requested through the
    // options with frame -1.
    ASSERT_TRUE(r->saveScreenshot(file));
    EXPECT_EQ(pngSize(file), (std::pair<int, int>{800, 600}));
    int w = 0, h = 0;
    r->framePixels(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    std::filesystem::remove(file);
}

} // namespace
} // namespace wr

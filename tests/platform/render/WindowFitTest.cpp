// A new window fits the display's usable area: the wanted size when there is room, else the
// largest of the same shape, never below the interface's minimum.
#include "platform/render/WindowFit.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(WindowFit, TheWindowKeepsItsShapeAndFitsTheUsableArea) {
    struct Case {
        const char* screen;
        ScreenRect usable;
        ScreenRect window;
    } cases[] = {
        {"full HD", {0, 0, 1920, 1040}, {320, 160, 1280, 720}},
        {"exactly room for the frame", {0, 0, 1296, 768}, {8, 24, 1280, 720}},
        {"800x600 with a top panel", {0, 28, 800, 572}, {8, 93, 784, 441}},
        {"wide but low", {0, 0, 2560, 600}, {789, 24, 981, 552}},
        {"smaller than the interface", {0, 0, 600, 400}, {0, 20, 640, 360}},
        {"a second screen's area", {1920, 0, 1024, 768}, {1928, 100, 1008, 567}},
        {"unknown display", {0, 0, 0, 0}, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ScreenRect r = fitWindow(1280, 720, c.usable, 640, 360);
        EXPECT_EQ(r, c.window) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        if (c.usable.w >= 640 + kWindowFrameWidth && c.usable.h >= 360 + kWindowFrameHeight) {
            EXPECT_LE(r.w + kWindowFrameWidth, c.usable.w);
            EXPECT_LE(r.h + kWindowFrameHeight, c.usable.h);
        }
    }
}

} // namespace
} // namespace wr

// A new window fits the display's usable area with the window manager's frame: the wanted size
// when there is room, else the largest of the same shape, never below the interface's minimum.
#include "platform/render/WindowFit.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(WindowFit, TheWindowKeepsItsShapeAndFitsTheUsableAreaWithItsFrame) {
    const WindowFrame none{}, titleBar{2, 30, 2, 2};
    struct Case {
        const char* screen;
        ScreenRect usable;
        WindowFrame frame;
        ScreenRect window;
    } cases[] = {
        {"full HD", {0, 0, 1920, 1040}, titleBar, {320, 174, 1280, 720}},
        {"exactly the size, no window manager", {0, 0, 1280, 720}, none, {0, 0, 1280, 720}},
        {"exactly the size, framed", {0, 0, 1280, 720}, titleBar, {28, 30, 1223, 688}},
        {"800x600 with a top panel", {0, 28, 800, 572}, titleBar, {2, 104, 796, 447}},
        {"800x600, no window manager", {0, 0, 800, 600}, none, {0, 75, 800, 450}},
        {"wide but low", {0, 0, 2560, 600}, titleBar, {775, 30, 1009, 568}},
        {"smaller than the interface", {0, 0, 600, 400}, titleBar, {2, 34, 640, 360}},
        {"a second screen's area", {1920, 0, 1024, 768}, none, {1920, 96, 1024, 576}},
        {"unknown display", {0, 0, 0, 0}, titleBar, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ScreenRect r = fitWindow(1280, 720, c.usable, c.frame, 640, 360);
        EXPECT_EQ(r, c.window) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        if (c.usable.w >= 640 + 4 && c.usable.h >= 360 + 32) {
            EXPECT_GE(r.x - c.frame.left, c.usable.x);
            EXPECT_GE(r.y - c.frame.top, c.usable.y);
            EXPECT_LE(r.x + r.w + c.frame.right, c.usable.x + c.usable.w);
            EXPECT_LE(r.y + r.h + c.frame.bottom, c.usable.y + c.usable.h);
        }
    }
}

} // namespace
} // namespace wr

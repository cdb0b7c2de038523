// The game window: a minimum size below which the interface would overlap itself, and its icon.
#include "platform/render/backend/SdlWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wr {
namespace {

// The minimum is checked twice: first the value SDL has stored for the window, then what it does
// with a resize that asks for less.
TEST(GameWindow, CannotBeMadeSmallerThanTheInterfaceNeeds) {
#ifdef __SANITIZE_ADDRESS__
    // SDL's video start-up leaves allocations in the system libraries it loads, which the
    // leak checker reports as ours; the normal build runs this test.
    GTEST_SKIP() << "not under the address sanitizer";
#endif
    // The dummy driver makes windows without loading any graphics library.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Both hints must be set before open(), because SDL reads the video driver's name when it
    // starts video. The software renderer needs no graphics card.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SdlWindow window;
    std::string error;
    // A window that cannot be opened skips the test with SDL's reason, so a machine without
    // working video does not count as a failure.
    if (!window.open("test", 1280, 720, false, false, error)) GTEST_SKIP() << error;
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window.handle(), &w, &h);
    EXPECT_EQ(w, SdlWindow::kMinWidth);
    EXPECT_EQ(h, SdlWindow::kMinHeight);
    SDL_SetWindowSize(window.handle(), 200, 120);
    SDL_GetWindowSize(window.handle(), &w, &h);
    EXPECT_GE(w, SdlWindow::kMinWidth);
    EXPECT_GE(h, SdlWindow::kMinHeight);
    SDL_SetWindowSize(window.handle(), 640, 1138); // portrait stays possible
    // The exact sizes show that only the minimum limits a resize: the height does not follow the
    // width, and 640 passes only while kMinWidth is no larger.
    SDL_GetWindowSize(window.handle(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 1138);
}

TEST(GameWindow, OpensNoLargerThanTheDisplaysUsableArea) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "not under the address sanitizer";
#endif
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); // a 1024x768 display
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SdlWindow window;
    std::string error;
    if (!window.open("test", 1280, 720, false, false, error)) GTEST_SKIP() << error;
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    // On a display at least 1280 wide the window would fit unchanged and the checks below would
    // prove nothing, so this stops the test.
    ASSERT_LT(usable.w, 1280) << "the dummy display is expected to be smaller than the window";
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window.handle(), &w, &h);
    SDL_GetWindowPosition(window.handle(), &x, &y);
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
    // Sizes are whole pixels, so the shape may be slightly off: 1024x576 is exactly 16:9, and
    // 1024x577 gives 1.775 against 1.778, still within 0.01.
    EXPECT_NEAR(static_cast<double>(w) / h, 16.0 / 9.0, 0.01) << w << "x" << h;
    // Size alone is not enough, since a small enough window could still hang over an edge;
    // position and size are checked together.
    EXPECT_GE(x, usable.x);
    EXPECT_GE(y, usable.y);
    EXPECT_LE(x + w, usable.x + usable.w);
    EXPECT_LE(y + h, usable.y + usable.h);
}

TEST(GameWindow, TakesItsIconFromAnImageAndNamesAFileItCannotRead) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "not under the address sanitizer";
#endif
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SdlWindow window;
    std::string error;
    if (!window.open("test", 1280, 720, false, false, error)) GTEST_SKIP() << error;
    test::TempDir dir;
    const auto image = dir.path() / "icon.bmp";
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 200, 60, 30, 255));
    ASSERT_EQ(SDL_SaveBMP(pixels, image.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(pixels);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before setIcon() reads it.
    std::ofstream(dir.path() / "garbled.png") << "not a picture";

    const struct {
        const char* file;
        bool sets;
    } cases[] = {{"icon.bmp", true}, {"missing.png", false}, {"garbled.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // One string serves all the cases, so it is emptied to keep an earlier message from
        // passing for this one's.
        error.clear();
        EXPECT_EQ(window.setIcon(dir.path() / c.file, error), c.sets);
        if (c.sets)
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find((dir.path() / c.file).string()), std::string::npos) << error;
    }
}

} // namespace
} // namespace wr

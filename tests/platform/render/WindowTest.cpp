// The game window: a minimum size below which the interface would overlap itself.
#include "platform/render/backend/SdlWindow.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(GameWindow, CannotBeMadeSmallerThanTheInterfaceNeeds) {
#ifdef __SANITIZE_ADDRESS__
    // SDL's video start-up leaves allocations in the system libraries it loads, which the
    // leak checker reports as ours; the normal build runs this test.
    GTEST_SKIP() << "not under the address sanitizer";
#endif
    // The dummy driver makes windows without loading any graphics library.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SdlWindow window;
    std::string error;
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
    SDL_GetWindowSize(window.handle(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 1138);
}

} // namespace
} // namespace wr

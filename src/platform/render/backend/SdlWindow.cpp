/*
 * Opens the game window and puts finished frames on the screen in one of two ways: through an SDL
 * renderer and a streaming texture, or by copying into the window's own surface. The choice is
 * made while opening and kept in presenter_, where null means the surface path; presenting, pixel
 * size and vsync follow it. Before a window is open the size queries give 0, the scale is 1, the
 * state queries answer false and presenting does nothing.
 */
#include "platform/render/backend/SdlWindow.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <stb_image.h>

namespace wr {
namespace {

constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER
constexpr const char* kCpuGlNames[] = {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};

/// "renderer", "surface" or "" (choose by the driver).
std::string presentOverride() {
    // getenv gives null for an unset variable, and no std::string may be built from null.
    const char* v = std::getenv("WR_PRESENT");
    return v ? v : "";
}

/// True when the machine shows no graphics device (no DRM node, no NVIDIA device): OpenGL
/// would run on the CPU, and making a renderer only to find that out costs tens of ms.
bool noGraphicsDevice() {
    std::error_code ec;
    // With an error code, a missing directory gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return !std::filesystem::exists("/dev/nvidia0", ec);
}

} // namespace

// Reading the OpenGL name needs the renderer's context to be current, as it is right after
// creation. When the driver cannot be told the answer is false, which keeps the renderer.
bool SdlWindow::drawsOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* cpu : kCpuGlNames)
        if (std::strstr(name, cpu)) return true;
    return false;
}

SdlWindow::~SdlWindow() {
    // Reverse order of creation: the texture belongs to the renderer and the renderer to the
    // window. Video is shut down last, and just when open() had started it.
    if (texture_) SDL_DestroyTexture(texture_);
    if (presenter_) SDL_DestroyRenderer(presenter_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const std::string& title, int width, int height, bool fullscreen, bool vsync,
                     std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    // Set at once, so the destructor undoes the start even when a later step here fails.
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window larger than the screen opens partly off it: fit it to the usable area.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
    const ScreenRect area{usable.x, usable.y, usable.w, usable.h};
    // The size of the window manager's frame is not known yet, so this first fit assumes none;
    // fitFrame repeats it once the window is shown.
    const ScreenRect at = fitWindow(width, height, area, {}, kMinWidth, kMinHeight);
    const bool placed = usable.w > 0 && usable.h > 0;
    window_ = SDL_CreateWindow(title.c_str(), placed ? at.x : SDL_WINDOWPOS_CENTERED,
                               placed ? at.y : SDL_WINDOWPOS_CENTERED, at.w, at.h, flags);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    if (placed && !fullscreen) fitFrame(width, height, area);
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    const std::string choice = presentOverride();
    // Forcing "renderer" skips both CPU checks, forcing "surface" skips the renderer, and
    // otherwise one is tried when a graphics device is found. If the accelerated renderer cannot
    // be made, the software one made instead is recognised by drawsOnCpu and, unless forced,
    // destroyed again, which leaves presenter_ null for the surface path below.
    if (choice == "renderer" || (choice != "surface" && !noGraphicsDevice())) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED;
        if (vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        presenter_ = SDL_CreateRenderer(window_, -1, rflags);
        if (!presenter_) presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (presenter_ && choice != "renderer" && drawsOnCpu(presenter_)) {
            SDL_DestroyRenderer(presenter_);
            presenter_ = nullptr;
        }
    }
    if (presenter_) return true;
    // The native framebuffer (X11 shared memory), not one SDL would build on OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window_)) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool SdlWindow::setIcon(const std::filesystem::path& png, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The icon surface borrows these pixels instead of copying them, so they must outlive it; they
    // are released on return, after the surface. Asking for 4 channels gives RGBA whatever the
    // file holds, hence the row length of w * 4.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(png.c_str(), &w, &h, &channels, 4), &stbi_image_free);
    if (!pixels) {
        error = "cannot read the window icon " + png.string() + ": " + stbi_failure_reason();
        return false;
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        error = "cannot make the window icon of " + png.string() + ": " + SDL_GetError();
        return false;
    }
    SDL_SetWindowIcon(window_, icon); // SDL keeps its own copy
    SDL_FreeSurface(icon);
    return true;
}

void SdlWindow::fitFrame(int width, int height, ScreenRect usable) {
    // The window manager's frame is known once the window is shown (none without a manager).
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) !=
            0 ||
        frame.left + frame.top + frame.right + frame.bottom <= 0)
        return;
    const ScreenRect at = fitWindow(width, height, usable, frame, kMinWidth, kMinHeight);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != at.w || h != at.h) SDL_SetWindowSize(window_, at.w, at.h);
    SDL_SetWindowPosition(window_, at.x, at.y);
}

void SdlWindow::presentToSurface(SDL_Surface* frame) {
    SDL_Surface* target = SDL_GetWindowSurface(window_); // remade by SDL after a resize
    if (!target) return;
    // The sizes can differ when the window was resized after the frame was drawn; the frame is
    // then stretched to fit.
    if (frame->w == target->w && frame->h == target->h)
        SDL_BlitSurface(frame, nullptr, target, nullptr);
    else
        SDL_BlitScaled(frame, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_);
}

void SdlWindow::pixelSize(int& w, int& h) const {
    w = h = 0;
    if (presenter_)
        SDL_GetRendererOutputSize(presenter_, &w, &h);
    else if (window_)
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    if ((w <= 0 || h <= 0) && window_) SDL_GetWindowSize(window_, &w, &h);
}

void SdlWindow::pointScale(float& sx, float& sy) const {
    sx = sy = 1;
    if (!window_) return;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    pixelSize(pw, ph);
    // A window 1280 points wide with 2560 pixels gives 2; a window of zero size keeps the scale at
    // 1.
    if (ww > 0 && wh > 0) {
        sx = static_cast<float>(pw) / static_cast<float>(ww);
        sy = static_cast<float>(ph) / static_cast<float>(wh);
    }
}

bool SdlWindow::minimised() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
}

void SdlWindow::setFullscreen(bool on) {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::setVsync(bool on) {
    // The surface path has no renderer to set this on, so it answers false for either value.
    return presenter_ && SDL_RenderSetVSync(presenter_, on ? 1 : 0) == 0;
}

bool SdlWindow::fullscreen() const {
    // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of full screen
    // counts.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::present(SDL_Surface* frame) {
    if (!frame || !window_) return;
    if (!presenter_) {
        presentToSurface(frame);
        return;
    }
    // The texture is reused while the frame size stays the same. A failed creation leaves it null,
    // so that frame is skipped and the next call tries again.
    if (!texture_ || textureW_ != frame->w || textureH_ != frame->h) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, frame->w, frame->h);
        textureW_ = frame->w;
        textureH_ = frame->h;
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, frame->pixels, frame->pitch);
    SDL_RenderClear(presenter_);
    SDL_RenderCopy(presenter_, texture_, nullptr, nullptr);
    SDL_RenderPresent(presenter_);
}

} // namespace wr

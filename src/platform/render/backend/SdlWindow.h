#pragma once
// Internal to the renderer (includes SDL): the game window, which shows finished frames made by
// the software canvas: uploaded 1:1 to a streaming texture and presented with vsync when a
// graphics card draws; copied straight into SDL's window surface when OpenGL itself would run
// on the CPU (llvmpipe and the like), which costs a fraction of the software OpenGL path.
// Without a graphics device (no DRM or NVIDIA device node) no renderer is tried at all.
// WR_PRESENT=renderer or WR_PRESENT=surface overrides the choice (to compare the two).
#include "platform/render/WindowFit.h"

#include <SDL.h>

#include <filesystem>
#include <string>

namespace wr {

class SdlWindow {
  public:
    /// The smallest window the game's interface is laid out for: below it the level's
    /// buttons and panels would cover each other.
    static constexpr int kMinWidth = 640, kMinHeight = 360;

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens a resizable, HiDPI-aware window of `width` x `height`, or of the largest size of
    /// that shape that fits the display's usable area with the window manager's frame (at
    /// least the minimum); false with `error` when there is no display.
    bool open(const std::string& title, int width, int height, bool fullscreen, bool vsync,
              std::string& error);
    /// Sets the window's icon from the PNG file `png` (the title bar, the task switcher); false
    /// with `error` naming the file when it cannot be read.
    bool setIcon(const std::filesystem::path& png, std::string& error);
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* handle() const { return window_; }
    /// Size of the frame in pixels (larger than the window size on HiDPI screens).
    void pixelSize(int& w, int& h) const;
    /// Pixels per window point along x and y.
    void pointScale(float& sx, float& sy) const;
    bool minimised() const;
    /// Presents in step with the display (true) or as soon as drawn; false when it cannot.
    bool setVsync(bool on);
    void setFullscreen(bool on);
    bool fullscreen() const;
    /// Shows `frame` (same size as pixelSize()).
    void present(SDL_Surface* frame);
    /// True when frames go to the window surface rather than through a renderer.
    bool presentsToSurface() const { return window_ && !presenter_; }

  private:
    /// Whether the renderer draws on the CPU (SDL's software renderer or software OpenGL).
    static bool drawsOnCpu(SDL_Renderer* renderer);
    void presentToSurface(SDL_Surface* frame);
    /// Refits the shown window to `usable` with the frame its window manager drew, if any.
    void fitFrame(int width, int height, ScreenRect usable);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* presenter_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    bool videoStarted_ = false;
};

} // namespace wr

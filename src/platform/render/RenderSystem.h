#pragma once
// Draws every frame: collects the visible Drawables into a DrawList seen through the main
// Camera and rasterises it in software into one frame buffer. Windowed runs show it in a window;
// headless runs draw only when a screenshot is wanted, off-screen, with the same pixels.
#include "platform/render/Drawable.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Launch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wr {

class Engine;

class RenderSystem : public EngineSystem {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr int kDefaultFrameCap = 60;

    RenderSystem(Engine& engine, const LaunchOptions& options);
    ~RenderSystem() override;

    /// The render system of the current engine, or null.
    static RenderSystem* current();

    void render() override;
    void shutdown() override;
    /// Windowed: draws the new scene once without showing it, so the canvas, the fonts of
    /// its texts and its sprites are made during the load, not in the first frame shown.
    void sceneLoaded() override;
    /// Saves the --screenshot now (the current frame) unless it was taken already.
    void finishScreenshot();

    /// Measures text with the game font (an estimate when no font is found).
    const TextMeasure& textMeasure();
    /// Builds the frame's draw list from every visible Drawable (no pixels; also headless).
    const DrawList& collect();
    /// The view of the last collect(): window size and main camera.
    const ViewInfo& view() const { return view_; }

    /// Renders the current frame now and writes it as a PNG (works headless); false with an
    /// error line when it cannot.
    bool saveScreenshot(const std::string& path);
    /// Draws the current frame into the off-screen frame (no window, no file); false with an
    /// error line when the frame cannot be made.
    bool drawFrame();
    /// The last drawn frame as XRGB8888 pixels, row by row (empty before any frame was drawn).
    std::vector<uint32_t> framePixels(int& width, int& height) const;
    /// Saves the next rendered frame to `path` (windowed), or renders one now (headless).
    void captureScreenshot(const std::string& path);

    bool windowed() const;
    void setFullscreen(bool on);
    bool fullscreen() const;
    void toggleFullscreen() { setFullscreen(!fullscreen()); }
    /// Presents the window in step with the display (no effect headless); false when it cannot.
    bool setVsync(bool on);
    /// Frames per second the window loop sleeps down to (0: no cap; vsync still applies).
    void setFrameCap(int fps) { frameCap_ = fps < 0 ? 0 : fps; }
    /// Size of the frame drawn without a window (headless pictures at other resolutions);
    /// sizes below 1 are ignored.
    void setOffscreenSize(int width, int height);
    /// Size of the frame in pixels.
    int frameWidth() const;
    int frameHeight() const;
    /// Frame pixels per window point (HiDPI), for turning mouse positions into pixels.
    Vec2 pixelsPerPoint() const;
    /// The window as an opaque SDL handle for the input layer (null headless).
    void* nativeWindow() const;

  private:
    struct Backend;
    /// Saves the --screenshot file; a failure is a problem of the launch.
    void takeWantedScreenshot();
    void updateView();
    void capIfNeeded();

    Engine& engine_;
    LaunchOptions options_;
    std::unique_ptr<Backend> backend_;
    DrawList list_;
    ViewInfo view_;
    int offscreenWidth_ = kDefaultWidth, offscreenHeight_ = kDefaultHeight;
    Color background_; ///< the main camera's, found with the view
    int frameCap_ = kDefaultFrameCap;
    bool screenshotTaken_ = false;
    std::string pendingCapture_;
};

/// Adds the render system (window or offscreen, screenshots) to `engine`.
void installRender(Engine& engine, const LaunchOptions& options);

} // namespace wr

#pragma once
// Internal to the renderer (includes SDL): a frame drawn by our own rasteriser into an XRGB8888
// SDL surface, in horizontal bands at once, so windows, off-screen runs and screenshots get the
// same pixels. Text runs are rendered once by SDL2_ttf, kept as coverage masks and blended in
// draw order.
#include "platform/render/Drawable.h"
#include "platform/render/backend/BandSplit.h"
#include "platform/render/backend/FontCache.h"
#include "platform/render/backend/FramePlan.h"
#include "platform/render/backend/RasterBands.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace wr {

class SdlCanvas {
  public:
    SdlCanvas(int width, int height, const FontCache& fonts);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    /// False (with error()) when the surface could not be made.
    bool ok() const { return surface_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Makes the frame `width` x `height` pixels (keeps it when unchanged).
    void resize(int width, int height);
    /// Clears to `background` and draws the sorted commands of `list`.
    void draw(const DrawList& list, const ViewInfo& view, Color background);
    /// Draws with at most `bands` threads (0: as many as the machine and frame allow).
    void setBandLimit(int bands) { bandLimit_ = bands; }
    /// The finished frame.
    SDL_Surface* frame();
    /// Writes the frame as a PNG; false with `error` when it cannot be written.
    bool savePng(const std::string& path, std::string& error);

  private:
    struct CachedText {
        std::vector<uint8_t> coverage; ///< w x h, 255 = fully covered
        int w = 0, h = 0;
        long lastUse = 0;
    };
    void create();
    void destroy();
    void planText(const DrawCommand& c, const ViewInfo& view);
    const CachedText* text(const std::string& s, int pixels);
    void evictTexts();

    const FontCache& fonts_;
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    FramePlan plan_;
    RasterBands bands_;
    BandSplit split_;
    std::vector<double> bandSeconds_; ///< how long each band of the last frame took
    std::string error_;
    std::unordered_map<std::string, CachedText> texts_;
    long frame_ = 0;
    int bandLimit_ = 0;
};

} // namespace wr

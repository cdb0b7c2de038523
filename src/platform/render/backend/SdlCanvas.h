#pragma once
// Internal to the renderer (includes SDL): a frame drawn by SDL's software renderer into an
// XRGB8888 surface, so windows, off-screen runs and screenshots get the same pixels.
#include "platform/render/Drawable.h"
#include "platform/render/backend/FontCache.h"

#include <SDL.h>

#include <cstdint>
#include <list>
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

    /// False (with error()) when the surface or renderer could not be made.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Makes the frame `width` x `height` pixels (keeps it when unchanged).
    void resize(int width, int height);
    /// Clears to `background` and draws the sorted commands of `list`.
    void draw(const DrawList& list, const ViewInfo& view, Color background);
    /// The finished frame (flushed).
    SDL_Surface* frame();
    /// Writes the frame as a PNG; false with `error` when it cannot be written.
    bool savePng(const std::string& path, std::string& error);

  private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUse = 0;
    };
    void create();
    void destroy();
    void flushTriangles();
    void setClip(const ClipRect& clip);
    void drawText(const DrawCommand& c, const ViewInfo& view);
    const CachedText* text(const std::string& s, int pixels);
    void evictTexts();

    const FontCache& fonts_;
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
    std::vector<SDL_Vertex> batch_;
    ClipRect batchClip_;
    bool batchOpaque_ = true;
    bool clipSet_ = false;
    ClipRect currentClip_;
    std::unordered_map<std::string, CachedText> texts_;
    long frame_ = 0;
};

} // namespace wr

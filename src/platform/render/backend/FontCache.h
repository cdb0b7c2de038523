#pragma once
// Internal to the renderer (includes SDL_ttf): the game font at every pixel size in use, and
// text measuring with it.
#include "platform/render/DrawList.h"

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace wr {

class FontCache : public TextMeasure {
  public:
    /// Finds the font file (logs a clear error once when there is none).
    FontCache();
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool available() const { return !file_.empty(); }
    const std::string& file() const { return file_; }
    /// The font at `pixels` size (null when no font is available).
    TTF_Font* font(int pixels) const;
    /// Width and height in pixels; the estimate of TextMeasure without a font.
    Vec2 measure(const std::string& text, float fontSize) const override;

  private:
    std::string file_;
    bool ttfStarted_ = false;
    mutable std::map<int, TTF_Font*> fonts_;
};

} // namespace wr

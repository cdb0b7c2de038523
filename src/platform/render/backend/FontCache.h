#pragma once
// Internal to the renderer (includes SDL_ttf): the game font at every pixel size in use, and
// text measuring with it. The font file is looked up (fontconfig) and opened when text is
// first measured or drawn, so a start-up without text pays nothing for it; a window starts the
// look-up in the background so that its first frame does not wait for fontconfig.
#include "platform/render/DrawList.h"

#include <SDL_ttf.h>

#include <future>
#include <map>
#include <string>

namespace wr {

class FontCache : public TextMeasure {
  public:
    FontCache() = default;
    /// Starts looking for the font file on a worker thread (once); first use takes its answer.
    void lookUpInBackground();
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// Whether there is a font (looks for it on first use; a clear error once when none).
    bool available() const { return !file().empty(); }
    const std::string& file() const;
    /// The font at `pixels` size (null when no font is available).
    TTF_Font* font(int pixels) const;
    /// Width and height in pixels; the estimate of TextMeasure without a font.
    Vec2 measure(const std::string& text, float fontSize) const override;

  private:
    struct LookUp {
        std::string file, error;
    };
    mutable std::future<LookUp> lookUp_;
    mutable std::string file_;
    mutable bool looked_ = false;
    mutable bool ttfStarted_ = false;
    mutable std::map<int, TTF_Font*> fonts_;
};

} // namespace wr

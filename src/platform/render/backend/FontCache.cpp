/*
 * Finds the font file once, then opens and keeps one font per pixel size for drawing and
 * measuring. Everything goes through file(), which waits for the background look-up if one was
 * started and otherwise searches on the spot.
 */
#include "platform/render/backend/FontCache.h"

#include "platform/render/FontLocator.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 512;
} // namespace

void FontCache::lookUpInBackground() {
    if (looked_ || lookUp_.valid()) return;
    lookUp_ = std::async(std::launch::async, [] {
        LookUp r;
        r.file = findFontFile(r.error);
        return r;
    });
}

const std::string& FontCache::file() const {
    if (looked_) return file_;
    // Set before the work, so a failure is logged once and not retried; file_ then stays empty and
    // font() returns null.
    looked_ = true;
    LookUp found;
    if (lookUp_.valid())
        found = lookUp_.get();
    else
        found.file = findFontFile(found.error);
    if (TTF_Init() != 0) {
        logError(std::string("text is not available: TTF_Init failed: ") + TTF_GetError());
        return file_;
    }
    ttfStarted_ = true;
    file_ = found.file;
    if (file_.empty()) logError("text is not available: " + found.error);
    return file_;
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [_, f] : fonts_)
        TTF_CloseFont(f);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixels) const {
    if (file().empty()) return nullptr;
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file_.c_str(), pixels);
    if (!f) logError("cannot open font " + file_ + ": " + TTF_GetError());
    // A null is stored as well, so a size that fails to open is reported once.
    fonts_[pixels] = f;
    return f;
}

Vec2 FontCache::measure(const std::string& text, float fontSize) const {
    TTF_Font* f = font(static_cast<int>(std::lround(fontSize)));
    if (!f) return TextMeasure::measure(text, fontSize);
    int widest = 0, lines = 0;
    size_t start = 0;
    // `<=` lets a trailing newline count as a line: "a\n" measures two lines, one font height plus
    // one line skip.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
        widest = std::max(widest, w);
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    int height = TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f);
    return {static_cast<float>(widest), static_cast<float>(height)};
}

} // namespace wr

/*
 * Turns a sorted draw list into finished pixels and can save them as a PNG. Commands are first
 * gathered into one plan, with text looked up or rendered into cached coverage masks, and then
 * bands of rows are painted from that plan in parallel. The time the bands took is fed back to the
 * object that splits the rows. The plan is given raw pointers into the text cache, so old strings
 * are evicted after painting.
 */
#include "platform/render/backend/SdlCanvas.h"

#include "platform/runtime/Log.h"

#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace wr {
namespace {

// Soft, because strings used in the current frame are kept even when they alone exceed it.
constexpr size_t kTextCacheSoftLimit = 512;
constexpr long kTextKeepFrames = 120;
constexpr int kMinTextPixels = 3;
constexpr int kMaxTextPixels = 512;

// The bound also keeps the later rounding of positions within the range of int.
constexpr float kFarText = 1e6f; ///< text anchored farther out (pixels) is never on screen

/// The alpha of a rendered text surface (white on transparent) as a coverage mask.
bool coverageOf(SDL_Surface* surf, std::vector<uint8_t>& out) {
    SDL_Surface* argb = surf->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surf
                            : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    // The mask is packed at w bytes per row, while the surface's rows lie pitch bytes apart and
    // may carry padding.
    out.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                    static_cast<size_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            out[static_cast<size_t>(y) * argb->w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    if (argb != surf) SDL_FreeSurface(argb);
    return true;
}

} // namespace

SdlCanvas::SdlCanvas(int width, int height, const FontCache& fonts)
    : fonts_(fonts), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    create();
}

SdlCanvas::~SdlCanvas() {
    destroy();
}

void SdlCanvas::create() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) error_ = std::string("cannot create the frame surface: ") + SDL_GetError();
}

// Also empties the text cache, so after a change of size strings are rendered again at their next
// use.
void SdlCanvas::destroy() {
    texts_.clear();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void SdlCanvas::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    destroy();
    width_ = width;
    height_ = height;
    create();
}

void SdlCanvas::draw(const DrawList& list, const ViewInfo& view, Color background) {
    if (!ok()) return;
    ++frame_;
    plan_.reset(background);
    for (const DrawCommand* c : list.sorted()) {
        if (c->text.empty())
            plan_.addTriangles(*c, view);
        else
            planText(*c, view);
    }
    SDL_LockSurface(surface_);
    auto* pixels = static_cast<uint32_t*>(surface_->pixels);
    int w = surface_->w, h = surface_->h, stride = surface_->pitch / int(sizeof(uint32_t));
    int bands = RasterBands::bandsFor(h);
    if (bandLimit_ > 0) bands = std::min(bands, bandLimit_);
    bands_.run(bands, [&](int band) { plan_.makeVertices(band, bands); });
    split_.plan(h, bands);
    bandSeconds_.assign(static_cast<size_t>(bands), 0.0);
    // Each band has its own Rasterizer and is limited to its own rows and its own slot of
    // bandSeconds_, sized beforehand, so these writes never meet.
    bands_.run(bands, [&](int band) {
        auto started = std::chrono::steady_clock::now();
        Rasterizer r;
        r.setTarget(pixels, w, h, stride);
        r.setBand(split_.start(band), split_.start(band + 1));
        plan_.paint(r);
        bandSeconds_[static_cast<size_t>(band)] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    });
    split_.learn(bandSeconds_);
    SDL_UnlockSurface(surface_);
    evictTexts();
}

void SdlCanvas::planText(const DrawCommand& c, const ViewInfo& view) {
    bool world = c.space == DrawSpace::World;
    float px = world ? c.fontSize * view.pixelsPerUnit() : c.fontSize;
    // The negated comparison refuses a NaN size too. The half pixel matches the rounding below:
    // 2.5 rounds to 3 and is drawn, 2.4 is dropped.
    if (!(px >= kMinTextPixels - 0.5f) || c.textColor.a <= 0) return;
    int pixels = static_cast<int>(std::lround(std::min(px, float(kMaxTextPixels))));
    Vec2 at = world ? view.worldToScreen(c.textPosition) : c.textPosition;
    if (!(std::fabs(at.x) < kFarText && std::fabs(at.y) < kFarText)) return;
    const CachedText* t = text(c.text, pixels);
    if (!t) return;
    float x = at.x;
    if (c.align == TextAlign::Center)
        x -= static_cast<float>(t->w) * 0.5f;
    else if (c.align == TextAlign::Right)
        x -= static_cast<float>(t->w);
    // Masks start on whole pixels: centred text 101 pixels wide at x = 200 would start at 149.5
    // and is put at 150.
    plan_.addMask(t->coverage.data(), static_cast<int>(std::lround(x)),
                  static_cast<int>(std::lround(at.y)), t->w, t->h, c.textColor, c.clip);
}

const SdlCanvas::CachedText* SdlCanvas::text(const std::string& s, int pixels) {
    // The separator keeps size and string apart: without it size 12 with "3" and size 1 with "23"
    // would share a key.
    std::string key = std::to_string(pixels) + '\x1f' + s;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUse = frame_;
        return it->second.coverage.empty() ? nullptr : &it->second;
    }
    // Inserted before rendering, so a string that fails leaves an entry with empty coverage, and
    // later lookups return null without rendering again while it stays cached. The returned
    // pointer survives the adding of other strings, as unordered_map does not move its elements.
    CachedText& entry = texts_[key];
    entry.lastUse = frame_;
    TTF_Font* font = fonts_.font(pixels);
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surf = s.find('\n') == std::string::npos
                            ? TTF_RenderUTF8_Blended(font, s.c_str(), white)
                            : TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, 0);
    if (!surf) return nullptr;
    bool made = coverageOf(surf, entry.coverage);
    entry.w = surf->w;
    entry.h = surf->h;
    SDL_FreeSurface(surf);
    if (!made) {
        entry.coverage.clear();
        return nullptr;
    }
    return &entry;
}

void SdlCanvas::evictTexts() {
    if (texts_.size() <= kTextCacheSoftLimit) return;
    // First drop strings unused for a while; when that is not enough, all but this frame's.
    long keepAfter = frame_ - kTextKeepFrames;
    // At frame 1000 the first pass drops strings last used before frame 880; if more than 512
    // remain, the second drops those not used in frame 1000.
    for (int pass = 0; pass < 2 && texts_.size() > kTextCacheSoftLimit; ++pass) {
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (it->second.lastUse < keepAfter) {
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
        keepAfter = frame_;
    }
}

// The canvas keeps ownership, and a resize to another size frees this surface.
SDL_Surface* SdlCanvas::frame() {
    return surface_;
}

bool SdlCanvas::savePng(const std::string& path, std::string& error) {
    SDL_Surface* s = frame();
    if (!s) {
        error = error_;
        return false;
    }
    std::vector<unsigned char> rgb(static_cast<size_t>(width_) * height_ * 3);
    SDL_LockSurface(s);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                    static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < width_; ++x) {
            Uint32 p = row[x];
            // Packed RGB without row padding: pixel 0x00112233 becomes the bytes 0x11, 0x22, 0x33.
            size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
            rgb[i] = static_cast<unsigned char>((p >> 16) & 0xFF);
            rgb[i + 1] = static_cast<unsigned char>((p >> 8) & 0xFF);
            rgb[i + 2] = static_cast<unsigned char>(p & 0xFF);
        }
    }
    SDL_UnlockSurface(s);
    if (!stbi_write_png(path.c_str(), width_, height_, 3, rgb.data(), width_ * 3)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

} // namespace wr

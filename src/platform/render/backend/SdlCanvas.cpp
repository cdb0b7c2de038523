#include "platform/render/backend/SdlCanvas.h"

#include "platform/runtime/Log.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

constexpr size_t kTextCacheSoftLimit = 512;
constexpr long kTextKeepFrames = 120;
constexpr int kMinTextPixels = 3;
constexpr int kMaxTextPixels = 512;

Uint8 channel(float v) {
    return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f);
}
SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
bool sameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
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
    if (!surface_) {
        error_ = std::string("cannot create the frame surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot create the software renderer: ") + SDL_GetError();
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::destroy() {
    for (auto& [_, t] : texts_)
        SDL_DestroyTexture(t.texture);
    texts_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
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

void SdlCanvas::setClip(const ClipRect& clip) {
    if (clipSet_ && sameClip(clip, currentClip_)) return;
    clipSet_ = true;
    currentClip_ = clip;
    if (clip.w > 0 && clip.h > 0) {
        SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                   static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlCanvas::flushTriangles() {
    if (batch_.empty()) return;
    setClip(batchClip_);
    // Opaque runs skip blending: SDL's software blending of triangles is far slower.
    SDL_SetRenderDrawBlendMode(renderer_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr,
                       0);
    batch_.clear();
}

void SdlCanvas::draw(const DrawList& list, const ViewInfo& view, Color background) {
    if (!ok()) return;
    ++frame_;
    clipSet_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bg = toSdl(background.withAlpha(1));
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand* c : list.sorted()) {
        if (!c->text.empty()) {
            flushTriangles();
            drawText(*c, view);
            continue;
        }
        bool world = c->space == DrawSpace::World;
        const auto& tris = c->triangles;
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            SDL_Vertex v[3];
            bool opaque = true;
            for (int k = 0; k < 3; ++k) {
                const DrawVertex& d = tris[i + static_cast<size_t>(k)];
                Vec2 p = world ? view.worldToScreen(d.position) : d.position;
                v[k] = {{p.x, p.y}, toSdl(d.color), {d.uv.x, d.uv.y}};
                opaque = opaque && v[k].color.a == 255;
            }
            if (!batch_.empty() && (opaque != batchOpaque_ || !sameClip(batchClip_, c->clip)))
                flushTriangles();
            batchClip_ = c->clip;
            batchOpaque_ = opaque;
            batch_.insert(batch_.end(), v, v + 3);
        }
    }
    flushTriangles();
    evictTexts();
}

void SdlCanvas::drawText(const DrawCommand& c, const ViewInfo& view) {
    bool world = c.space == DrawSpace::World;
    float px = world ? c.fontSize * view.pixelsPerUnit() : c.fontSize;
    int pixels = static_cast<int>(std::lround(px));
    if (pixels < kMinTextPixels || c.textColor.a <= 0) return;
    const CachedText* t = text(c.text, std::min(pixels, kMaxTextPixels));
    if (!t) return;
    Vec2 at = world ? view.worldToScreen(c.textPosition) : c.textPosition;
    float x = at.x;
    if (c.align == TextAlign::Center)
        x -= static_cast<float>(t->w) * 0.5f;
    else if (c.align == TextAlign::Right)
        x -= static_cast<float>(t->w);
    SDL_Color col = toSdl(c.textColor);
    SDL_SetTextureColorMod(t->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t->texture, col.a);
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(at.y)), t->w, t->h};
    setClip(c.clip);
    SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
}

const SdlCanvas::CachedText* SdlCanvas::text(const std::string& s, int pixels) {
    std::string key = std::to_string(pixels) + '\x1f' + s;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    CachedText& entry = texts_[key];
    entry.lastUse = frame_;
    TTF_Font* font = fonts_.font(pixels);
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surf = s.find('\n') == std::string::npos
                            ? TTF_RenderUTF8_Blended(font, s.c_str(), white)
                            : TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, 0);
    if (!surf) return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    entry.w = surf->w;
    entry.h = surf->h;
    SDL_FreeSurface(surf);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &entry;
}

void SdlCanvas::evictTexts() {
    if (texts_.size() <= kTextCacheSoftLimit) return;
    // First drop strings unused for a while; when that is not enough, all but this frame's.
    long keepAfter = frame_ - kTextKeepFrames;
    for (int pass = 0; pass < 2 && texts_.size() > kTextCacheSoftLimit; ++pass) {
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (it->second.lastUse < keepAfter) {
                SDL_DestroyTexture(it->second.texture);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
        keepAfter = frame_;
    }
}

SDL_Surface* SdlCanvas::frame() {
    if (renderer_) SDL_RenderFlush(renderer_);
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

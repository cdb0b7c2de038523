#include "platform/render/backend/FramePlan.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace wr {
namespace {
constexpr size_t kChunkVertices = 3 * 32; ///< triangles per chunk: 32
} // namespace

void FramePlan::reset(Color background) {
    background_ = Rasterizer::pack(background.withAlpha(1));
    steps_.clear();
    chunks_.clear();
    used_ = 0; // the buffer keeps its size: no zero-filling of every frame's vertices
}

void FramePlan::addTriangles(const DrawCommand& c, const ViewInfo& view) {
    // worldToScreen with its terms worked out once (the same arithmetic, so the same pixels);
    // screen space is the identity of the same form.
    bool world = c.space == DrawSpace::World;
    Step step;
    step.scale = world ? view.pixelsPerUnit() : 1.0f;
    step.flipY = world ? -step.scale : 1.0f;
    step.halfW = world ? view.screenWidth * 0.5f : 0.0f;
    step.halfH = world ? view.screenHeight * 0.5f : 0.0f;
    step.cam = world ? view.cameraPosition : Vec2{};
    step.clip = c.clip;
    step.source = &c;
    step.first = used_;
    step.count = c.triangles.size() - c.triangles.size() % 3;
    step.firstChunk = chunks_.size();
    for (size_t from = 0; from < step.count; from += kChunkVertices)
        chunks_.push_back({steps_.size(), from, std::min(from + kChunkVertices, step.count)});
    step.chunks = chunks_.size() - step.firstChunk;
    used_ += step.count;
    if (vertices_.size() < used_) vertices_.resize(used_);
    steps_.push_back(step);
}

void FramePlan::makeVertices(int part, int parts) {
    const size_t total = chunks_.size();
    const size_t from = total * static_cast<size_t>(part) / static_cast<size_t>(parts);
    const size_t to = total * static_cast<size_t>(part + 1) / static_cast<size_t>(parts);
    for (size_t k = from; k < to; ++k) {
        Chunk& c = chunks_[k];
        const Step& s = steps_[c.step];
        transform(s, c.from, c.to);
        float lo = std::numeric_limits<float>::infinity(), hi = -lo;
        for (size_t i = s.first + c.from; i < s.first + c.to; ++i) {
            float y = vertices_[i].y;
            lo = y < lo ? y : lo; // NaN compares false: left out
            hi = y > hi ? y : hi;
        }
        c.minY = lo;
        c.maxY = hi;
    }
}

void FramePlan::transform(const Step& s, size_t from, size_t to) {
    // Neighbouring vertices mostly share a colour: pack it once.
    Color lastColor{-1, -1, -1, -1};
    uint32_t lastArgb = 0;
    RasterVertex* out = vertices_.data() + s.first;
    for (size_t i = from; i < to; ++i) {
        const DrawVertex& d = s.source->triangles[i];
        if (std::memcmp(&d.color, &lastColor, sizeof lastColor) != 0) {
            lastColor = d.color;
            lastArgb = Rasterizer::pack(d.color);
        }
        out[i] = {s.halfW + (d.position.x - s.cam.x) * s.scale,
                  s.halfH + (d.position.y - s.cam.y) * s.flipY, lastArgb};
    }
}

void FramePlan::addMask(const uint8_t* coverage, int x, int y, int w, int h, Color color,
                        const ClipRect& clip) {
    Step step;
    step.clip = clip;
    step.coverage = coverage;
    step.x = x;
    step.y = y;
    step.w = w;
    step.h = h;
    step.argb = Rasterizer::pack(color);
    steps_.push_back(step);
}

void FramePlan::paint(Rasterizer& r) const {
    // A sky of opaque rectangles over the whole band paints every pixel anyway.
    const Step* first = steps_.empty() ? nullptr : &steps_.front();
    bool unclipped = first && !(first->clip.w > 0 && first->clip.h > 0);
    if (!(unclipped && first->source && r.covers(vertices_.data() + first->first, first->count)))
        r.clear(background_);
    // A pixel's margin around the band, as the rasteriser's own test keeps from rounding.
    const float bandTop = float(r.band().y0 - 1), bandBottom = float(r.band().y1 + 1);
    for (const Step& s : steps_) {
        r.setClip(s.clip);
        if (s.coverage) {
            r.mask(s.x, s.y, s.coverage, s.w, s.h, s.w, s.argb);
            continue;
        }
        for (size_t k = s.firstChunk; k < s.firstChunk + s.chunks; ++k) {
            const Chunk& c = chunks_[k];
            if (c.maxY < bandTop || c.minY > bandBottom) continue;
            r.triangles(vertices_.data() + s.first + c.from, c.to - c.from);
        }
    }
}

} // namespace wr

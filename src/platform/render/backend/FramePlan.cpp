#include "platform/render/backend/FramePlan.h"

#include <cstring>

namespace wr {

void FramePlan::reset(Color background) {
    background_ = Rasterizer::pack(background.withAlpha(1));
    steps_.clear();
    vertices_.clear();
}

void FramePlan::addTriangles(const DrawCommand& c, const ViewInfo& view) {
    // worldToScreen with its terms worked out once (the same arithmetic, so the same pixels);
    // screen space is the identity of the same form.
    bool world = c.space == DrawSpace::World;
    float scale = world ? view.pixelsPerUnit() : 1.0f;
    float flipY = world ? -scale : 1.0f;
    float halfW = world ? view.screenWidth * 0.5f : 0.0f;
    float halfH = world ? view.screenHeight * 0.5f : 0.0f;
    Vec2 cam = world ? view.cameraPosition : Vec2{};
    Step step;
    step.clip = c.clip;
    step.first = vertices_.size();
    step.count = c.triangles.size() - c.triangles.size() % 3;
    vertices_.resize(step.first + step.count);
    // Neighbouring vertices mostly share a colour: pack it once.
    Color lastColor{-1, -1, -1, -1};
    uint32_t lastArgb = 0;
    RasterVertex* out = vertices_.data() + step.first;
    for (size_t i = 0; i < step.count; ++i) {
        const DrawVertex& d = c.triangles[i];
        if (std::memcmp(&d.color, &lastColor, sizeof lastColor) != 0) {
            lastColor = d.color;
            lastArgb = Rasterizer::pack(d.color);
        }
        out[i] = {halfW + (d.position.x - cam.x) * scale, halfH + (d.position.y - cam.y) * flipY,
                  lastArgb};
    }
    steps_.push_back(step);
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
    r.clear(background_);
    for (const Step& s : steps_) {
        r.setClip(s.clip);
        if (s.coverage)
            r.mask(s.x, s.y, s.coverage, s.w, s.h, s.w, s.argb);
        else
            r.triangles(vertices_.data() + s.first, s.count);
    }
}

} // namespace wr

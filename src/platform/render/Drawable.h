#pragma once
// Things that draw each frame register here; the renderer asks each one for its commands.
#include "platform/render/DrawList.h"

#include <vector>

namespace wr {

/// The frame's view: the window size and the camera's framing of the world.
struct ViewInfo {
    float screenWidth = 1280; ///< pixels
    float screenHeight = 720; ///< pixels
    Vec2 cameraPosition;      ///< world units at the centre of the screen
    float viewSize = 5;       ///< orthographic half-height in world units
    const TextMeasure* text = nullptr;

    float pixelsPerUnit() const { return screenHeight / (2.0f * viewSize); }
    /// World point to screen pixel.
    Vec2 worldToScreen(Vec2 w) const {
        float s = pixelsPerUnit();
        return {screenWidth * 0.5f + (w.x - cameraPosition.x) * s,
                screenHeight * 0.5f - (w.y - cameraPosition.y) * s};
    }
    /// Screen pixel to world point.
    Vec2 screenToWorld(Vec2 p) const {
        float s = pixelsPerUnit();
        return {cameraPosition.x + (p.x - screenWidth * 0.5f) / s,
                cameraPosition.y - (p.y - screenHeight * 0.5f) / s};
    }
};

class Drawable {
  public:
    Drawable();
    virtual ~Drawable();
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    /// Appends this frame's commands (called only when something is being drawn).
    virtual void draw(DrawList& out, const ViewInfo& view) = 0;
    /// Whether it draws now (e.g. its component is enabled on an active object).
    virtual bool visible() const { return true; }

    /// Every live drawable, in creation order.
    static const std::vector<Drawable*>& all();
};

} // namespace wr

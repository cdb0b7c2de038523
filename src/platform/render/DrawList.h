#pragma once
// What a frame draws, as coloured triangles and text runs in world or screen space.
// Sprites, meshes, particles, the UI and the physics overlay all append here; the renderer
// (SDL in windows and off-screen, nothing in plain headless runs) turns it into pixels.
#include "platform/runtime/Math.h"

#include <string>
#include <vector>

namespace wr {

/// World space: units, y up, through the camera. Screen space: pixels, y down, (0,0) top-left.
enum class DrawSpace { World, Screen };

enum class TextAlign { Left, Center, Right };

struct DrawVertex {
    Vec2 position;
    Color color;
    Vec2 uv; ///< texture coordinates (kept for meshes; flat colour art ignores them)
};

struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0; ///< screen pixels; w or h <= 0: no clipping
};

struct DrawCommand {
    DrawSpace space = DrawSpace::World;
    int sortingLayer = 0;              ///< lower draws first
    int order = 0;                     ///< within a layer, lower draws first
    long sequence = 0;                 ///< submission order, the last tie-breaker
    std::vector<DrawVertex> triangles; ///< 3 vertices per triangle
    // A text run instead of triangles when `text` is not empty.
    std::string text;
    Vec2 textPosition;   ///< anchor point (screen pixels or world units)
    float fontSize = 16; ///< pixels (screen) or units (world)
    Color textColor;
    TextAlign align = TextAlign::Left;
    ClipRect clip;
};

/// The frame's draw commands; sorted by space (world first), layer, order, sequence.
class DrawList {
  public:
    /// Adds a triangle list (3 vertices per triangle).
    void triangles(DrawSpace space, int sortingLayer, int order, std::vector<DrawVertex> verts,
                   ClipRect clip = {});
    /// Adds a filled convex polygon (fan).
    void polygon(DrawSpace space, int sortingLayer, int order, const std::vector<Vec2>& points,
                 Color color, ClipRect clip = {});
    /// Adds a filled axis-aligned rectangle.
    void rect(DrawSpace space, int sortingLayer, int order, Vec2 min, Vec2 max, Color color,
              ClipRect clip = {});
    /// Adds a filled circle of `segments` sides.
    void circle(DrawSpace space, int sortingLayer, int order, Vec2 centre, float radius,
                Color color, int segments = 24, ClipRect clip = {});
    /// Adds a line of `width` as a quad.
    void line(DrawSpace space, int sortingLayer, int order, Vec2 a, Vec2 b, float width,
              Color color, ClipRect clip = {});
    /// Adds a text run; `position` is the left, centre or right of the baseline box top.
    void text(DrawSpace space, int sortingLayer, int order, std::string text, Vec2 position,
              float fontSize, Color color, TextAlign align = TextAlign::Left, ClipRect clip = {});

    void clear() {
        commands_.clear();
        sequence_ = 0;
    }
    /// Commands in drawing order.
    std::vector<const DrawCommand*> sorted() const;
    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

  private:
    std::vector<DrawCommand> commands_;
    long sequence_ = 0;
};

/// Measures text for layout (the renderer's fonts; an estimate when there are none).
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    /// Width and height in pixels of `text` at `fontSize` pixels.
    virtual Vec2 measure(const std::string& text, float fontSize) const;
};

} // namespace wr

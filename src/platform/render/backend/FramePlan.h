#pragma once
// Internal to the renderer: one frame's drawing, worked out once in draw order (corners in
// pixels, text as coverage masks) and then painted by a Rasterizer, whole or band by band.
#include "platform/render/Drawable.h"
#include "platform/render/backend/Rasterizer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wr {

class FramePlan {
  public:
    /// Starts a new frame cleared to `background`; keeps the buffers' memory.
    void reset(Color background);
    /// Adds a command's triangles, seen through `view`.
    void addTriangles(const DrawCommand& c, const ViewInfo& view);
    /// Adds a coverage mask (not owned: it must live until the frame is painted) whose
    /// top-left pixel lands at (x, y).
    void addMask(const uint8_t* coverage, int x, int y, int w, int h, Color color,
                 const ClipRect& clip);
    /// Paints the frame into `r`'s target, within its band.
    void paint(Rasterizer& r) const;

  private:
    struct Step {
        ClipRect clip;
        size_t first = 0, count = 0; ///< triangles: a range of vertices_
        const uint8_t* coverage = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        uint32_t argb = 0;
    };
    uint32_t background_ = 0;
    std::vector<Step> steps_;
    std::vector<RasterVertex> vertices_;
};

} // namespace wr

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
    /// Adds a command's triangles, seen through `view`; the command must live until the frame
    /// is painted. Its screen vertices are made by makeVertices().
    void addTriangles(const DrawCommand& c, const ViewInfo& view);
    /// Makes share `part` of `parts` of the frame's screen vertices, chunk by chunk (the parts may
    /// run on different threads at once); every part must be made before paint().
    void makeVertices(int part, int parts);
    /// Adds a coverage mask (not owned: it must live until the frame is painted) whose
    /// top-left pixel lands at (x, y).
    void addMask(const uint8_t* coverage, int x, int y, int w, int h, Color color,
                 const ClipRect& clip);
    /// Paints the frame into `r`'s target, within its band.
    void paint(Rasterizer& r) const;

  private:
    struct Step {
        ClipRect clip;
        size_t first = 0, count = 0;         ///< triangles: a range of vertices_
        const DrawCommand* source = nullptr; ///< triangles: the command they come from
        size_t firstChunk = 0, chunks = 0;   ///< triangles: a range of chunks_
        float scale = 1, flipY = 1, halfW = 0, halfH = 0;
        Vec2 cam;
        const uint8_t* coverage = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        uint32_t argb = 0;
    };
    /// A run of a step's triangles with the rows it reaches, so that a band passes over the
    /// runs it cannot touch without looking at their triangles.
    struct Chunk {
        size_t step = 0, from = 0, to = 0; ///< the step's vertices [from, to)
        float minY = 0, maxY = 0;          ///< screen rows reached (NaN corners left out)
    };
    /// Screen vertices [from, to) of step `s`'s source vertices.
    void transform(const Step& s, size_t from, size_t to);

    uint32_t background_ = 0;
    std::vector<Step> steps_;
    std::vector<Chunk> chunks_;
    std::vector<RasterVertex> vertices_; ///< the first used_ are this frame's
    size_t used_ = 0;
};

} // namespace wr

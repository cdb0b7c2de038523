#pragma once
// A triangle mesh that code may rebuild every frame (the water surface does).
#include "platform/runtime/Math.h"

#include <string>
#include <vector>

namespace wr {

class Mesh {
  public:
    std::vector<Vec3> vertices; ///< local units; z is ignored when drawing
    std::vector<int> triangles; ///< 3 indices per triangle into `vertices`
    std::vector<Vec2> uv;       ///< texture coordinates, one per vertex (kept, not drawn)
    std::vector<Color> colors;  ///< one per vertex, or empty for white

    /// Marks the mesh as rebuilt often (kept for callers; every mesh is cheap to change).
    void MarkDynamic() {}
    /// Normals are not used by flat 2D drawing; kept for callers.
    void RecalculateNormals() {}
    void Clear() {
        vertices.clear();
        triangles.clear();
        uv.clear();
        colors.clear();
    }
    /// Empty when drawable, else why not (an index out of range, a partial triangle).
    std::string problem() const;
};

} // namespace wr

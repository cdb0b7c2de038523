/*
 * Checks a mesh before it is drawn and reports the first fault found: a partial triangle, a bad
 * index, then a wrong colour count.
 */
#include "platform/render/Mesh.h"

namespace wr {

std::string Mesh::problem() const {
    if (triangles.size() % 3 != 0)
        return "triangle list has " + std::to_string(triangles.size()) +
               " indices, not a multiple of 3";
    for (size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size())
            return "triangle index " + std::to_string(triangles[i]) + " at " + std::to_string(i) +
                   " is out of range (" + std::to_string(vertices.size()) + " vertices)";
    // The uv count is not checked, since MeshRenderer fills in missing coordinates itself.
    if (!colors.empty() && colors.size() != vertices.size())
        return std::to_string(colors.size()) + " colours for " + std::to_string(vertices.size()) +
               " vertices";
    return {};
}

} // namespace wr

/*
 * Copies the mesh data given in files into the live mesh at creation, unless that already has
 * vertices.
 */
#include "platform/render/MeshFilter.h"

namespace wr {

Mesh& MeshFilter::mesh() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    return *mesh_;
}

void MeshFilter::onCreate() {
    if (vertices.empty() || (mesh_ && !mesh_->vertices.empty())) return;
    Mesh& m = mesh();
    m.vertices = vertices;
    m.triangles = triangles;
    m.uv = uv;
    m.colors = colors;
}

WR_REGISTER_COMPONENT(MeshFilter);

} // namespace wr

#pragma once
// Holds the mesh its object's MeshRenderer draws. Files may give a fixed mesh; code changes
// `mesh()` at run time.
#include "platform/render/Mesh.h"
#include "platform/runtime/Reflect.h"

#include <memory>

namespace wr {

class MeshFilter : public Component {
  public:
    // Initial mesh from files (copied into the mesh at creation).
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec2> uv;
    std::vector<Color> colors;

    static void reflect(TypeBuilder<MeshFilter>& t) {
        t.field("vertices", &MeshFilter::vertices)
            .field("triangles", &MeshFilter::triangles)
            .field("uv", &MeshFilter::uv)
            .field("colors", &MeshFilter::colors);
    }

    /// The mesh (created on first use; shared when set with setMesh).
    Mesh& mesh();
    std::shared_ptr<Mesh> sharedMesh() {
        mesh();
        return mesh_;
    }
    void setMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
    void onCreate() override;

  private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace wr

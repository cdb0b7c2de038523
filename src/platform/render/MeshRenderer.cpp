/*
 * Turns the mesh of the object's MeshFilter into one world-space triangle command. draw() checks
 * the mesh first, then multiplies the renderer's colour by the material's and moves each indexed
 * vertex through the object's pose. The material is looked up by name and kept until the name
 * changes.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshFilter.h"
#include "platform/render/WorldPose.h"
#include "platform/runtime/Log.h"

namespace wr {

Material* MeshRenderer::sharedMaterial() {
    if (material.empty()) return nullptr;
    if (!material_ || material_->name() != material) material_ = Material::shared(material);
    return material_.get();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    // The name must follow the pointer, or the next sharedMaterial() would see a mismatch and
    // replace the material just set.
    material = material_ ? material_->name() : std::string();
}

void MeshRenderer::draw(DrawList& out, const ViewInfo&) {
    auto* filter = gameObject().getComponent<MeshFilter>();
    if (!filter) return;
    const Mesh& mesh = filter->mesh();
    if (mesh.triangles.empty()) return;
    if (auto p = mesh.problem(); !p.empty()) {
        // Drawing repeats each frame, so a fault is logged only when its text differs from the
        // last one.
        if (p != reported_) logError(gameObject().path() + ": MeshFilter: " + p);
        reported_ = p;
        return;
    }
    Color tint = color;
    if (Material* m = sharedMaterial()) tint = tint * m->color;
    WorldPose pose = WorldPose::of(transform());
    std::vector<DrawVertex> verts;
    verts.reserve(mesh.triangles.size());
    for (int i : mesh.triangles) {
        auto k = static_cast<size_t>(i);
        Color c = mesh.colors.empty() ? tint : mesh.colors[k] * tint;
        Vec2 uv = k < mesh.uv.size() ? mesh.uv[k] : Vec2{};
        verts.push_back({pose.apply(mesh.vertices[k].xy()), c, uv});
    }
    out.triangles(DrawSpace::World, layer_.get(sortingLayerName, gameObject().path()), sortingOrder,
                  std::move(verts));
}

WR_REGISTER_COMPONENT(MeshRenderer);

} // namespace wr

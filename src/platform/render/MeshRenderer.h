#pragma once
// Draws the mesh of its object's MeshFilter through the object's transform.
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayers.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class MeshRenderer : public Component, public Drawable {
  public:
    std::string material; ///< shared material name ("" = none)
    Color color;          ///< tint
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static void reflect(TypeBuilder<MeshRenderer>& t) {
        t.field("material", &MeshRenderer::material)
            .field("color", &MeshRenderer::color)
            .field("sortingLayerName", &MeshRenderer::sortingLayerName)
            .field("sortingOrder", &MeshRenderer::sortingOrder);
    }

    /// The shared material (null when `material` is empty).
    Material* sharedMaterial();
    void setSharedMaterial(std::shared_ptr<Material> m);

    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override { return isActiveAndEnabled(); }

  private:
    std::shared_ptr<Material> material_;
    SortingLayerCache layer_;
    std::string reported_; // last mesh problem logged, so it is logged once
};

} // namespace wr

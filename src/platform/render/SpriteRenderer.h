#pragma once
// Draws a vector sprite through its object's transform (position, angle, lossy scale), tinted
// by `color` and by its material's colour.
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class SpriteRenderer : public Component, public Drawable {
  public:
    std::string sprite;   ///< path under resources/sprites, without ".json"
    Color color;          ///< tint, multiplied into the sprite's colours
    std::string material; ///< shared material name ("" = none)
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false, flipY = false;

    static void reflect(TypeBuilder<SpriteRenderer>& t) {
        t.field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("material", &SpriteRenderer::material)
            .field("sortingLayerName", &SpriteRenderer::sortingLayerName)
            .field("sortingOrder", &SpriteRenderer::sortingOrder)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY);
    }

    /// The loaded sprite (null when unset, missing or malformed).
    const Sprite* loadedSprite();
    /// The shared material, or null when `material` is empty.
    Material* sharedMaterial();
    /// Uses `m` as this renderer's material (shared with its other users).
    void setSharedMaterial(std::shared_ptr<Material> m);

    void onCreate() override { loadedSprite(); }
    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override { return isActiveAndEnabled(); }

  private:
    const Sprite* cached_ = nullptr;
    std::string cachedPath_;
    std::shared_ptr<Material> material_;
    SortingLayerCache layer_;
};

} // namespace wr

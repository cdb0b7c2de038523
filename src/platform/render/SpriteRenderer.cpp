/*
 * Draws a sprite by culling it, choosing fine or coarse art and transforming its vertices into a
 * world-space triangle list. The sprite and material are looked up again when their public name
 * fields change, so callers may simply assign those fields.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/WorldPose.h"

namespace wr {
namespace {
constexpr float kCoarseBelowPixels = 40; ///< sprites smaller than this radius use coarse art
} // namespace

const Sprite* SpriteRenderer::loadedSprite() {
    // A failed load is remembered too: null stays until the path changes.
    if (sprite != cachedPath_) {
        cachedPath_ = sprite;
        cached_ = SpriteLibrary::get(sprite);
    }
    return cached_;
}

Material* SpriteRenderer::sharedMaterial() {
    if (material.empty()) return nullptr;
    if (!material_ || material_->name() != material) material_ = Material::shared(material);
    return material_.get();
}

void SpriteRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    // The name must follow the pointer, or sharedMaterial() would see a mismatch and replace the
    // material.
    material = material_ ? material_->name() : std::string();
}

void SpriteRenderer::draw(DrawList& out, const ViewInfo& view) {
    const Sprite* s = loadedSprite();
    if (!s) return;
    WorldPose pose = WorldPose::of(transform());
    float radius = s->radius() * pose.maxScale();
    if (!inView(view, pose.position, radius)) return;
    // At 50 pixels per unit, a radius of 0.5 is 25 pixels and uses coarse art; at scale 2 it is 50
    // and uses fine art.
    bool coarse = radius * view.pixelsPerUnit() < kCoarseBelowPixels;
    const auto& positions = coarse ? s->coarsePositions : s->positions;
    const auto& colors = coarse ? s->coarseColors : s->colors;
    Color tint = color;
    if (Material* m = sharedMaterial()) tint = tint * m->color;
    // Scale applies before rotation, so a flip mirrors about the pivot along the sprite's own
    // axes.
    if (flipX) pose.scale.x = -pose.scale.x;
    if (flipY) pose.scale.y = -pose.scale.y;
    std::vector<DrawVertex> verts;
    verts.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        verts.push_back({pose.apply(positions[i]), colors[i] * tint, {}});
    out.triangles(DrawSpace::World, layer_.get(sortingLayerName, gameObject().path()), sortingOrder,
                  std::move(verts));
}

WR_REGISTER_COMPONENT(SpriteRenderer);

} // namespace wr

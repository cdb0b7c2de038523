#include "platform/render/SpriteRenderer.h"

#include "platform/render/WorldPose.h"

namespace wr {

const Sprite* SpriteRenderer::loadedSprite() {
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
    material = material_ ? material_->name() : std::string();
}

void SpriteRenderer::draw(DrawList& out, const ViewInfo& view) {
    const Sprite* s = loadedSprite();
    if (!s) return;
    WorldPose pose = WorldPose::of(transform());
    if (!inView(view, pose.position, s->radius() * pose.maxScale())) return;
    Color tint = color;
    if (Material* m = sharedMaterial()) tint = tint * m->color;
    if (flipX) pose.scale.x = -pose.scale.x;
    if (flipY) pose.scale.y = -pose.scale.y;
    std::vector<DrawVertex> verts(s->positions.size());
    for (size_t i = 0; i < verts.size(); ++i)
        verts[i] = {pose.apply(s->positions[i]), s->colors[i] * tint, {}};
    out.triangles(DrawSpace::World, layer_.get(sortingLayerName, gameObject().path()),
                  sortingOrder, std::move(verts));
}

WR_REGISTER_COMPONENT(SpriteRenderer);

} // namespace wr

// Draws vector sprites inside UI images: the sprite's bounds are fitted into the image's
// rectangle (aspect kept, centred) and its triangles tinted by the image colour.
#include "platform/ui/UISpriteDrawer.h"

#include "platform/render/Sprite.h"
#include "platform/runtime/Launch.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

namespace wr {
namespace {

bool drawSpriteInRect(UiDrawContext& ctx, const std::string& path, const Affine2& toScreen,
                      const UiRect& rect, Color color, const ClipRect& clip) {
    const Sprite* sprite = SpriteLibrary::get(path);
    if (!sprite || sprite->positions.empty()) return false;
    Vec2 size = sprite->boundsMax - sprite->boundsMin;
    if (size.x <= 0 || size.y <= 0) return false;
    float scale = std::min(rect.size.x / size.x, rect.size.y / size.y);
    Vec2 centre = (sprite->boundsMin + sprite->boundsMax) * 0.5f;
    std::vector<DrawVertex> verts;
    verts.reserve(sprite->positions.size());
    for (size_t i = 0; i < sprite->positions.size(); ++i) {
        Vec2 local = rect.center() + (sprite->positions[i] - centre) * scale;
        verts.push_back({toScreen.apply(local), sprite->colors[i] * color, {}});
    }
    ctx.out.triangles(DrawSpace::Screen, ctx.sortingLayer, 0, std::move(verts), clip);
    return true;
}

} // namespace

void installUiSprites(Engine&, const LaunchOptions&) {
    UIImage::setSpriteDrawer(drawSpriteInRect);
}

} // namespace wr

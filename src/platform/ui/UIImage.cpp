/*
 * Turns an image into convex polygons or a sprite draw. drawGraphic works out the colour, emits
 * the shadow, then offers a Simple image that names a sprite to the installed drawer; without a
 * drawer, or when it returns false, the pieces from shapePieces are drawn instead. Shapes are cut
 * in local coordinates and mapped to the screen only when emitted. The drawer is shared by all
 * images and stays empty until setSpriteDrawer is called.
 */
#include "platform/ui/UIImage.h"

#include "platform/runtime/Engine.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

#include <cmath>

namespace wr {
namespace {

constexpr float kHalfTurn = 180;
const Vec2 kShadowOffset{0, -4}; // reference pixels, below the shape
// Start directions of radial fills (degrees, y up) by origin: bottom, right, top, left.
constexpr float kRadialStart[4] = {-90, 0, 90, 180};

UIImage::SpriteDrawer& spriteDrawer() {
    static UIImage::SpriteDrawer d;
    return d;
}

Vec2 dir(float degrees) {
    return rotate({1, 0}, degrees);
}

/// The wedge of at most half a turn from `from` sweeping `sweep` degrees (negative: clockwise).
std::vector<Vec2> wedge(const std::vector<Vec2>& shape, Vec2 centre, float from, float sweep) {
    float to = from + sweep;
    // Both normals point into the wedge, the side clipHalfPlane keeps. From 90 with sweep -90, a
    // is up and b is right, so n1 is right, n2 is up and the upper right quarter remains. Past
    // half a turn the two half planes would no longer intersect in the wanted sector.
    Vec2 a = dir(from), b = dir(to);
    Vec2 n1 = sweep < 0 ? Vec2{a.y, -a.x} : Vec2{-a.y, a.x};
    Vec2 n2 = sweep < 0 ? Vec2{-b.y, b.x} : Vec2{b.y, -b.x};
    return clipHalfPlane(clipHalfPlane(shape, centre, n1), centre, n2);
}

std::vector<std::vector<Vec2>> radialPieces(const std::vector<Vec2>& shape, const UiRect& r,
                                            int origin, float amount, bool clockwise) {
    // Wraps any origin into 0..3, negatives too: -1 becomes 3.
    float from = kRadialStart[((origin % 4) + 4) % 4];
    float total = amount * 2 * kHalfTurn * (clockwise ? -1.0f : 1.0f);
    std::vector<std::vector<Vec2>> out;
    // A sweep beyond half a turn is split in two so that each wedge stays convex: 0.75 clockwise
    // from the top is -270, drawn as -180 from 90 and then -90 from -90.
    float first = std::abs(total) > kHalfTurn ? std::copysign(kHalfTurn, total) : total;
    out.push_back(wedge(shape, r.center(), from, first));
    if (std::abs(total) > kHalfTurn)
        out.push_back(wedge(shape, r.center(), from + first, total - first));
    return out;
}

} // namespace

void UIImage::setSpriteDrawer(SpriteDrawer drawer) {
    spriteDrawer() = std::move(drawer);
}

Color UIImage::materialColor() const {
    auto* sys = engine().system<UiSystem>();
    return sys ? sys->materialColor(material) : Color{};
}

void UIImage::setMaterialColor(Color c) {
    if (auto* sys = engine().system<UiSystem>()) sys->setMaterialColor(material, c);
}

std::vector<std::vector<Vec2>> UIImage::shapePieces(const UiRect& r) const {
    std::vector<Vec2> shape = roundedRectOutline(r, cornerRadius);
    if (imageType != ImageType::Filled) return {shape};
    float f = clamp01(fillAmount);
    if (f <= 0) return {};
    if (f >= 1) return {shape};
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // The cut is measured from the origin's edge: at 0.25 of a 200 wide rectangle, origin 0
        // keeps the left 50 and origin 1 the right 50. Other origins act as 0.
        return {fillOrigin == 1 ? clipHalfPlane(shape, {r.max().x - r.size.x * f, 0}, {1, 0})
                                : clipHalfPlane(shape, {r.min.x + r.size.x * f, 0}, {-1, 0})};
    case FillMethod::Vertical:
        return {fillOrigin == 1 ? clipHalfPlane(shape, {0, r.max().y - r.size.y * f}, {0, 1})
                                : clipHalfPlane(shape, {0, r.min.y + r.size.y * f}, {0, -1})};
    case FillMethod::Radial360:
        return radialPieces(shape, r, fillOrigin, f, fillClockwise);
    }
    return {shape};
}

void UIImage::drawGraphic(UiDrawContext& ctx, const UiNode& node) {
    Color c = drawColor(node.alpha) * materialColor();
    if (c.a <= 0 || node.rect.size.x <= 0 || node.rect.size.y <= 0) return;
    // The offset is added before the transform, so the shadow scales and turns with the node.
    auto emit = [&](const std::vector<Vec2>& local, Vec2 offset, Color col) {
        std::vector<Vec2> pts;
        pts.reserve(local.size());
        for (Vec2 p : local)
            pts.push_back(node.toScreen.apply(p + offset));
        ctx.out.polygon(DrawSpace::Screen, ctx.sortingLayer, 0, pts, col, node.clip);
    };
    // The shadow takes the whole outline whatever the fill, and fades with the image's alpha.
    if (shadowColor.a > 0)
        emit(roundedRectOutline(node.rect, cornerRadius), kShadowOffset,
             shadowColor.withAlpha(shadowColor.a * c.a));
    // The drawer is tested before the call because calling an empty std::function throws.
    if (!sprite.empty() && imageType == ImageType::Simple && spriteDrawer() &&
        spriteDrawer()(ctx, sprite, node.toScreen, node.rect, c, node.clip))
        return;
    for (auto& piece : shapePieces(node.rect))
        emit(piece, {}, c);
}

WR_REGISTER_COMPONENT(UIImage);

} // namespace wr

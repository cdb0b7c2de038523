#pragma once
// A filled shape or sprite in its rectangle: plain or rounded, optionally partly filled
// (horizontal, vertical or radial) for bars, timers and stars.
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UiGeometry.h"

#include <functional>
#include <string>
#include <vector>

namespace wr {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class UIImage : public UIGraphic {
  public:
    std::string sprite; ///< sprite resource ("sprites/..."); "" draws the flat shape
    ImageType imageType = ImageType::Simple; ///< ("type" names the component in files)
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    /// 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;          ///< 0..1 of the shape shown when Filled
    bool fillClockwise = true;     ///< radial fills
    float cornerRadius = 0;        ///< reference pixels; half the short side gives a pill/circle
    std::string material;          ///< shared material name; "" is the default material
    Color shadowColor{0, 0, 0, 0}; ///< drop shadow below the shape; transparent for none

    /// Draws a sprite into a rectangle; returns false when it cannot (the flat shape is drawn).
    using SpriteDrawer =
        std::function<bool(UiDrawContext&, const std::string& sprite, const Affine2& toScreen,
                           const UiRect& rect, Color color, const ClipRect& clip)>;
    /// Installs the sprite drawer (the sprite module does this when it exists).
    static void setSpriteDrawer(SpriteDrawer drawer);

    /// Colour of this image's shared material (white when no UI system runs).
    Color materialColor() const;
    /// Sets the colour of the shared material: every image using it changes alike.
    void setMaterialColor(Color c);

    /// Convex pieces (local coordinates) of the shape, after the fill.
    std::vector<std::vector<Vec2>> shapePieces(const UiRect& rect) const;

    void drawGraphic(UiDrawContext& ctx, const UiNode& node) override;

    static void reflect(TypeBuilder<UIImage>& t) {
        reflectGraphic(t);
        t.field("sprite", &UIImage::sprite)
            .field("imageType", &UIImage::imageType)
            .field("fillMethod", &UIImage::fillMethod)
            .field("fillOrigin", &UIImage::fillOrigin)
            .field("fillAmount", &UIImage::fillAmount)
            .field("fillClockwise", &UIImage::fillClockwise)
            .field("cornerRadius", &UIImage::cornerRadius)
            .field("material", &UIImage::material)
            .field("shadowColor", &UIImage::shadowColor);
    }
};

} // namespace wr

WR_ENUM_NAMES(wr::ImageType, "Simple", "Filled");
WR_ENUM_NAMES(wr::FillMethod, "Horizontal", "Vertical", "Radial360");

#pragma once
// Background items (clouds, hills) that drift against the camera's motion at their own rates,
// wrap round to the other side of the view when they leave it, and keep their apparent size
// when the camera zooms. Sits on the moving camera object; the items holder is its child.
#include "platform/render/Camera.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

/// One background item: its object, how much of the camera motion it follows, its size box.
struct ParallaxItem {
    Ref<GameObject> root;     ///< child of the items holder
    float scrollFactor = 1;   ///< share of the camera motion the item follows
    Vec2 clampBoxBounds;      ///< current size box (width, height) in holder space
    Vec2 clampBoxStartBounds; ///< the size box at zoom factor 1, taken at creation
    static void reflect(StructFields<ParallaxItem>& f) {
        f.field("root", &ParallaxItem::root)
            .field("scrollFactor", &ParallaxItem::scrollFactor)
            .field("clampBoxBounds", &ParallaxItem::clampBoxBounds);
    }
};

class CameraParallax : public Component {
  public:
    Ref<Camera> cam;
    Ref<GameObject> itemsHolder;
    std::vector<ParallaxItem> items;
    float scrollSpeed = 10;
    float defaultCamOrthSize = 5;
    float camSizeFactor = 1;
    Vec3 motion;
    Vec3 lastPosition;
    Vec3 minLocalCorner, maxLocalCorner;

    /// The view rectangle in holder space for view size `s`, aspect `a` and zoom `factor`.
    static void viewRectangle(float s, float a, float factor, Vec3& minCorner, Vec3& maxCorner);
    /// Screen width ÷ height of the current frame (16:9 without a renderer).
    static float screenAspect();
    /// Where an item at local position `p` goes after wrapping, for this frame's `motion`.
    static Vec3 wrapped(Vec3 p, Vec3 motion, Vec2 box, Vec3 minCorner, Vec3 maxCorner);

    /// Takes the starting view size, doubles the items and scatters them around the view.
    void onCreate() override;
    /// Follows the zoom, then drifts and wraps the items against the camera's last motion.
    void onLateUpdate() override;

    static void reflect(TypeBuilder<CameraParallax>& t) {
        t.field("cam", &CameraParallax::cam)
            .field("itemsHolder", &CameraParallax::itemsHolder)
            .field("items", &CameraParallax::items)
            .field("scrollSpeed", &CameraParallax::scrollSpeed);
    }

  private:
    float viewSize() const;
    void updateViewRectangle();
    void scatterItem(ParallaxItem& item);
    void applyZoom();
    void moveItem(ParallaxItem& item);
};

} // namespace wr

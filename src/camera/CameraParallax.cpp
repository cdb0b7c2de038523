#include "camera/CameraParallax.h"

#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace wr {
namespace {
/// Items are drawn at this depth, behind everything at depth 0.
constexpr float kItemDepth = 100;
/// Items and their boxes are doubled at creation.
constexpr float kStartScale = 2;
/// An item wraps once it is this share of its box beyond an edge of the view.
constexpr float kWrapMargin = 0.25f;
/// Items start within this share of the vertical scatter range.
constexpr float kStartHeightShare = 0.5f;
constexpr float kDefaultAspect = 16.0f / 9.0f;

/// One axis of the wrap rule: `motion` > 0 moves items towards +, so they leave past `hi`.
float wrapAxis(float p, float motion, float margin, float lo, float hi) {
    if (motion > 0 && hi < p - margin) return lo - margin;
    if (motion < 0 && lo > p + margin) return hi + margin;
    return p;
}
} // namespace

void CameraParallax::viewRectangle(float s, float a, float factor, Vec3& minCorner,
                                   Vec3& maxCorner) {
    minCorner = Vec3(-s * a, -s, 0) / factor;
    maxCorner = Vec3(s * a, s, 0) / factor;
}

float CameraParallax::screenAspect() {
    RenderSystem* r = RenderSystem::current();
    if (!r || r->frameHeight() <= 0) return kDefaultAspect;
    return static_cast<float>(r->frameWidth()) / static_cast<float>(r->frameHeight());
}

Vec3 CameraParallax::wrapped(Vec3 p, Vec3 motion, Vec2 box, Vec3 minCorner, Vec3 maxCorner) {
    p.x = wrapAxis(p.x, motion.x, kWrapMargin * box.x, minCorner.x, maxCorner.x);
    p.y = wrapAxis(p.y, motion.y, kWrapMargin * box.y, minCorner.y, maxCorner.y);
    return p;
}

float CameraParallax::viewSize() const {
    return cam ? cam->orthographicSize : defaultCamOrthSize;
}

void CameraParallax::updateViewRectangle() {
    viewRectangle(viewSize(), screenAspect(), camSizeFactor, minLocalCorner, maxLocalCorner);
}

void CameraParallax::onCreate() {
    if (!cam) logError("CameraParallax " + gameObject().path() + ": cam is not set");
    if (!itemsHolder)
        logError("CameraParallax " + gameObject().path() + ": itemsHolder is not set");
    lastPosition = transform().position();
    defaultCamOrthSize = viewSize();
    camSizeFactor = 1;
    updateViewRectangle();
    for (ParallaxItem& item : items)
        scatterItem(item);
}

void CameraParallax::scatterItem(ParallaxItem& item) {
    if (!item.root) {
        logError("CameraParallax " + gameObject().path() + ": an item has no root");
        return;
    }
    Transform& tr = item.root->transform();
    tr.setLocalScale(tr.localScale() * kStartScale);
    item.clampBoxBounds *= kStartScale;
    item.clampBoxStartBounds = item.clampBoxBounds;
    Vec2 box = item.clampBoxStartBounds;
    float x = Random::range(minLocalCorner.x - box.x, maxLocalCorner.x + box.x);
    float y = kStartHeightShare * Random::range(minLocalCorner.y - box.y, maxLocalCorner.y + box.y);
    tr.setLocalPosition({x, y, tr.localPosition().z});
}

void CameraParallax::onLateUpdate() {
    Vec3 now = transform().position();
    motion = lastPosition - now;
    lastPosition = now;
    applyZoom();
    for (ParallaxItem& item : items)
        moveItem(item);
}

void CameraParallax::applyZoom() {
    // A camera without a size yet keeps the last factor rather than an empty rectangle.
    if (float size = viewSize(); defaultCamOrthSize > 0 && size > 0)
        camSizeFactor = size / defaultCamOrthSize;
    updateViewRectangle();
    if (itemsHolder) itemsHolder->transform().setLocalScale(Vec3(1, 1, 1) * camSizeFactor);
    for (ParallaxItem& item : items)
        item.clampBoxBounds = item.clampBoxStartBounds * camSizeFactor;
}

void CameraParallax::moveItem(ParallaxItem& item) {
    if (!item.root) return;
    Transform& tr = item.root->transform();
    Vec3 p = tr.localPosition() + motion * (scrollSpeed * item.scrollFactor);
    p.z = kItemDepth;
    tr.setLocalPosition(wrapped(p, motion, item.clampBoxBounds, minLocalCorner, maxLocalCorner));
}

WR_REGISTER_COMPONENT(CameraParallax);

} // namespace wr

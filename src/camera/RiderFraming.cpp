/*
 * Measures a world box around a rider's active sprites and converts between its height and a view
 * size, using share = height / (2 * view size) in both directions.
 */
#include "camera/RiderFraming.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldPose.h"

#include <algorithm>

namespace wr {
namespace {
void include(RiderFraming::Box& box, Vec2 p) {
    if (box.empty) {
        box.min = box.max = p;
        box.empty = false;
        return;
    }
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
}
} // namespace

RiderFraming::Box RiderFraming::bounds(const GameObject& rider) {
    Box box;
    for (auto* r : rider.getComponentsInChildren<SpriteRenderer>(false)) {
        const Sprite* s = r->isActiveAndEnabled() ? r->loadedSprite() : nullptr;
        if (!s) continue;
        WorldPose pose = WorldPose::of(r->transform());
        const Vec2 lo = s->boundsMin, hi = s->boundsMax;
        // Rotation can make any corner the extreme one, so all four are taken.
        for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}})
            include(box, pose.apply(corner));
    }
    return box;
}

float RiderFraming::viewSizeFor(float height, float share, float fallback) {
    // The negated tests also send NaN to the fallback.
    if (!(height > 0) || !(share > 0)) return fallback;
    // Height 2 at share 0.2 gives 2 / 0.4 = 5.
    return height / (2 * share);
}

float RiderFraming::screenShare(const GameObject& rider, float viewSize) {
    return viewSize > 0 ? bounds(rider).height() / (2 * viewSize) : 0;
}

} // namespace wr

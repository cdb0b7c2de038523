#include "effects/BloodDecals.h"

#include "economy/SettingsKeys.h"
#include "platform/physics/Physics2D.h"
#include "platform/runtime/Engine.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {
constexpr float kStartAbove = 0.3f; ///< the ray starts this far above the hit
constexpr float kLift = 0.02f;      ///< a splat lies this far off the surface
} // namespace

size_t BloodDecals::count() const {
    return static_cast<size_t>(
        std::count_if(decals_.begin(), decals_.end(), [](const Ref<GameObject>& d) { return d; }));
}

GameObject* BloodDecals::take() {
    // Splats of an earlier scene are gone; their places are free again.
    std::erase_if(decals_, [](const Ref<GameObject>& d) { return !d; });
    if (decals_.size() < kMaxDecals) {
        GameObject* made = engine().instantiate(Decal);
        if (made) decals_.emplace_back(made);
        return made;
    }
    oldest_ %= decals_.size();
    return decals_[oldest_++].get();
}

GameObject* BloodDecals::Place(Vec2 point, float size, LayerMask ground) {
    if (Keys::blood_enabled.get() != 1 || !(size > 0)) return nullptr;
    RaycastHit2D hit =
        Physics2D::raycast(point + Vec2{0, kStartAbove}, {0, -1}, kReach + kStartAbove, ground);
    if (!hit) return nullptr;
    GameObject* splat = take();
    if (!splat) return nullptr;
    Vec2 n = hit.normal.normalized();
    Vec2 at = hit.point + n * kLift;
    splat->transform().setPosition({at.x, at.y, 0});
    // Lying along the surface: its x axis across the normal.
    splat->transform().setRotation(Quat::fromZ(std::atan2(-n.x, n.y) * kRadToDeg));
    splat->transform().setLocalScale({size, size, 1});
    return splat;
}

WR_REGISTER_COMPONENT(BloodDecals);

} // namespace wr

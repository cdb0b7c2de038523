#pragma once
// An object's world pose (position, z angle, lossy scale) for mapping local points.
#include "platform/render/Drawable.h"
#include "platform/runtime/GameObject.h"

#include <cmath>

namespace wr {

struct WorldPose {
    Vec2 position;
    float c = 1, s = 0; ///< cosine and sine of the world angle
    Vec2 scale{1, 1};

    static WorldPose of(const Transform& t) {
        WorldPose p;
        p.position = t.position().xy();
        float a = t.angle() * kDegToRad;
        p.c = std::cos(a);
        p.s = std::sin(a);
        Vec3 ls = t.lossyScale();
        p.scale = {ls.x, ls.y};
        return p;
    }
    /// Local point to world point.
    Vec2 apply(Vec2 local) const {
        Vec2 q{local.x * scale.x, local.y * scale.y};
        return {position.x + c * q.x - s * q.y, position.y + s * q.x + c * q.y};
    }
    /// Largest absolute scale factor.
    float maxScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }
};

/// True when a circle of `radius` world units around `centre` may touch the view.
inline bool inView(const ViewInfo& view, Vec2 centre, float radius) {
    float halfH = view.viewSize, halfW = view.viewSize * view.screenWidth / view.screenHeight;
    return std::fabs(centre.x - view.cameraPosition.x) <= halfW + radius &&
           std::fabs(centre.y - view.cameraPosition.y) <= halfH + radius;
}

} // namespace wr

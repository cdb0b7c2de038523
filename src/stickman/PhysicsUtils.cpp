/*
 * Stateless helpers for contact damage, layer masks and launch angles.
 */
#include "stickman/PhysicsUtils.h"

#include <cmath>

namespace wr {
namespace {
constexpr float kCollisionDamagePerSpeed = 5;
constexpr float kUpDegrees = 90;
} // namespace

float PhysicsUtils::GetDamageByCollision(const Collision& collision) {
    return kCollisionDamagePerSpeed * collision.relativeVelocity.length();
}

bool PhysicsUtils::LayerIsInLayerMask(int layer, uint32_t layerMask) {
    uint32_t bit = 1u << (static_cast<unsigned>(layer) & 31u);
    // Adding a bit that is already set leaves the mask unchanged.
    return (layerMask | bit) == layerMask;
}

float PhysicsUtils::GetSignedAngle(Vec2 direction) {
    // Measured clockwise from up: (1, 0) gives 90, while (-1, -1) gives 90 + 135 = 225, wrapped to
    // -135.
    float angle = kUpDegrees - std::atan2(direction.y, direction.x) * kRadToDeg;
    while (angle > 180)
        angle -= 360;
    while (angle <= -180)
        angle += 360;
    return angle;
}

} // namespace wr

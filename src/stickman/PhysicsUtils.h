#pragma once
// Small stateless physics helpers of the damage model.
#include "platform/physics/PhysicsTypes.h"

#include <cstdint>

namespace wr {

class PhysicsUtils {
  public:
    /// Damage of a contact = 5 x the length of its relative velocity.
    static float GetDamageByCollision(const Collision& collision);
    /// True when bit (layer modulo 32) of `layerMask` is set.
    static bool LayerIsInLayerMask(int layer, uint32_t layerMask);
    /// Degrees from straight up to `direction`, positive to the right, in (-180, 180].
    static float GetSignedAngle(Vec2 direction);
};

} // namespace wr

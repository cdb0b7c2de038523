#pragma once
// One hit on a limb of the player's rider, as the crash's show (labels, camera) hears of it.
#include "platform/runtime/Math.h"

#include <functional>

namespace wr {

class GameObject;

struct RiderHit {
    GameObject* limb = nullptr; ///< the limb's object
    Vec2 point;                 ///< where it was hit (the limb's position without contact points)
    float damage = 0;           ///< raw collision damage D (5 x the relative speed)
    bool fracture = false;      ///< the hit counted a fracture
};

using RiderHitListener = std::function<void(const RiderHit& hit)>;

} // namespace wr

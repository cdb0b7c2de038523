#pragma once
// Something that takes damage: the three entries every limb class implements.
#include "stickman/DamageRecords.h"

namespace wr {

class IDamageable {
  public:
    virtual ~IDamageable() = default;
    /// A contact on this limb: forwarded to the owning controller's evaluation.
    virtual void GetCollisionDamage(const CollisionDamageArgs& args) = 0;
    virtual void GetBulletDamage(const BulletDamageArgs& args) = 0;
    virtual void GetOtherDamage(const OtherDamageArgs& args) = 0;
};

} // namespace wr

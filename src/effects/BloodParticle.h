#pragma once
// The blood of a hard limb hit, pooled and scaled by the hit.
#include "effects/HitParticle.h"

namespace wr {

class BloodParticle : public HitParticle {
  public:
    static void reflect(TypeBuilder<BloodParticle>& t) { reflectFields(t); }
};

} // namespace wr

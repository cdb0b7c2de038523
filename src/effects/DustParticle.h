#pragma once
// The dust of a limb hitting the ground, pooled and scaled by the hit; it survives scene loads.
#include "effects/HitParticle.h"

namespace wr {

class DustParticle : public HitParticle {
  public:
    static void reflect(TypeBuilder<DustParticle>& t) { reflectFields(t); }
    void onCreate() override;
};

} // namespace wr

#pragma once
// Holds two bodies in their relative pose; springy when `frequency` > 0.
#include "platform/physics/Joint2D.h"

namespace wr {

class FixedJoint2D : public Joint2D {
  public:
    float dampingRatio() const { return dampingRatio_; }
    float frequency() const { return frequency_; }
    void setSpring(float frequency, float dampingRatio);

    static void reflect(TypeBuilder<FixedJoint2D>& t);

  private:
    friend class physics_detail::World;
    float dampingRatio_ = 0;
    float frequency_ = 0;
};

} // namespace wr

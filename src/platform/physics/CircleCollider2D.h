#pragma once
// A circle collider; its radius scales with the larger of the object's x and y scales.
#include "platform/physics/Collider.h"

namespace wr {

class CircleCollider2D : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    static void reflect(TypeBuilder<CircleCollider2D>& t);

  protected:
    void buildShape(physics_detail::ShapeSink& sink) const override;

  private:
    float radius_ = 0.5f;
};

} // namespace wr

#pragma once
// A rectangle collider of `size` centred on `offset`.
#include "platform/physics/Collider.h"

namespace wr {

class BoxCollider2D : public Collider {
  public:
    /// Width and height in local units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    static void reflect(TypeBuilder<BoxCollider2D>& t);

  protected:
    void buildShape(physics_detail::ShapeSink& sink) const override;

  private:
    Vec2 size_{1, 1};
};

} // namespace wr

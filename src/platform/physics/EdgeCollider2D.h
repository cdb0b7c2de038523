#pragma once
// A line strip collider (ground profiles, rails). Two-sided unless `oneSided`, which makes
// it solid only on the left of the point order (above a profile drawn left to right).
#include "platform/physics/Collider.h"

#include <vector>

namespace wr {

class EdgeCollider2D : public Collider {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    bool oneSided() const { return oneSided_; }
    void setOneSided(bool oneSided);

    static void reflect(TypeBuilder<EdgeCollider2D>& t);

  protected:
    void buildShape(physics_detail::ShapeSink& sink) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    bool oneSided_ = false;
};

} // namespace wr

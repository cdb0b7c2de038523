#pragma once
// A polygon collider from an outline of points (concave outlines are split into convex
// pieces). A polygon added in code without points takes the outline the installed shape
// provider gives for its object (the sprite's), else a unit square.
#include "platform/physics/Collider.h"

#include <functional>
#include <vector>

namespace wr {

class PolygonCollider2D : public Collider {
  public:
    using ShapeProvider = std::function<std::vector<Vec2>(const GameObject&)>;

    const std::vector<Vec2>& points() const { return points_; }
    /// Sets the outline in local units (either winding).
    void setPoints(std::vector<Vec2> points);

    /// Installs the source of outlines for polygons added without points (nullptr: none).
    static void setDefaultShapeProvider(ShapeProvider provider);

    static void reflect(TypeBuilder<PolygonCollider2D>& t);

  protected:
    void onCreate() override;
    void buildShape(physics_detail::ShapeSink& sink) const override;

  private:
    std::vector<Vec2> points_;
};

} // namespace wr

#pragma once
// The throw's arc while the player aims: a dotted path of the rider (his root body) as the
// throw-out push would launch him now, along the aiming arrow, with the rider's own throw speed
// and gravity. It sits beside the swinging arrow and shows while the arrow does.
#include "platform/render/Drawable.h"
#include "platform/render/SortingLayers.h"
#include "platform/runtime/Reflect.h"

#include <string>
#include <vector>

namespace wr {

class AimArc : public Component, public Drawable {
  public:
    float duration = 1.2f; ///< seconds of flight the arc shows
    int dots = 20;
    float dotRadius = 0.14f; ///< world units
    Color color{1, 1, 1, 0.85f};
    std::string sortingLayerName = "Effects";

    /// Where a body launched from `start` at `velocity` is after `t` seconds under `gravity`.
    static Vec2 PointAt(Vec2 start, Vec2 velocity, Vec2 gravity, float t);
    /// The speed the rider would be thrown with now (zero without an arrow or a rider).
    Vec2 throwVelocity() const;
    /// The arc's dots, from the rider's root now (empty without an arrow or rider).
    std::vector<Vec2> points() const;

    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override { return isActiveAndEnabled(); }

    static void reflect(TypeBuilder<AimArc>& t) {
        t.field("duration", &AimArc::duration)
            .field("dots", &AimArc::dots)
            .field("dotRadius", &AimArc::dotRadius)
            .field("color", &AimArc::color)
            .field("sortingLayerName", &AimArc::sortingLayerName);
    }

  private:
    SortingLayerCache layer_;
};

} // namespace wr

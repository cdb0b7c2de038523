/*
 * Predicts the rider's flight and draws it as dots. Each draw computes the points afresh from the
 * rider's position, the arrow's aim and the rider's fall acceleration, so the arc follows the
 * swing without stored state.
 */
#include "world/AimArc.h"

#include "core/RunState.h"
#include "stickman/PlayerController.h"
#include "world/ArrowAutoRotate.h"

namespace wr {
namespace {
constexpr int kDotSegments = 10;
} // namespace

Vec2 AimArc::PointAt(Vec2 start, Vec2 velocity, Vec2 gravity, float t) {
    // From (0, 0) at (10, 10) under (0, -10), one second leads to (10, 5).
    return start + velocity * t + gravity * (0.5f * t * t);
}

Vec2 AimArc::throwVelocity() const {
    const auto* arrow = gameObject().getComponent<ArrowAutoRotate>();
    const PlayerController* rider = RunLink::playerCtrl();
    if (!arrow || !rider) return {};
    return rider->ThrowVelocity(arrow->OnGetDirec().xy());
}

std::vector<Vec2> AimArc::points() const {
    const PlayerController* rider = RunLink::playerCtrl();
    if (!rider || !gameObject().getComponent<ArrowAutoRotate>() || dots < 2) return {};
    Vec2 start = rider->transform().position().xy(), v = throwVelocity(),
         g = rider->FallAcceleration();
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(dots));
    // Counting from 1 leaves out the rider's own position and puts the last dot at the full
    // duration; 20 dots over 1.2 seconds lie 0.06 seconds apart.
    for (int i = 1; i <= dots; ++i)
        out.push_back(PointAt(start, v, g, duration * static_cast<float>(i) / dots));
    return out;
}

void AimArc::draw(DrawList& out, const ViewInfo&) {
    auto pts = points();
    int layer = layer_.get(sortingLayerName, gameObject().path());
    for (size_t i = 0; i < pts.size(); ++i) {
        // The dots fade and shrink along the path.
        float along = static_cast<float>(i) / static_cast<float>(pts.size());
        Color c = color;
        // With 20 dots the last has along 0.95, leaving 43% of the alpha and 62% of the radius.
        c.a *= 1 - 0.6f * along;
        out.circle(DrawSpace::World, layer, 0, pts[i], dotRadius * (1 - 0.4f * along), c,
                   kDotSegments);
    }
}

WR_REGISTER_COMPONENT(AimArc);

} // namespace wr

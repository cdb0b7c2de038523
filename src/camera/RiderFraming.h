#pragma once
// How large the rider is on screen: the world box around the rider's visible sprites and the
// view sizes (orthographic half-heights) that keep the rider a given share of the screen's
// height, whatever the window's resolution.
#include "platform/runtime/Math.h"

namespace wr {

class GameObject;

namespace RiderFraming {

/// A world-space box; empty when nothing was measured.
struct Box {
    Vec2 min, max;
    bool empty = true;
    float height() const { return empty ? 0 : max.y - min.y; }
    Vec2 centre() const { return (min + max) * 0.5f; }
};

/// Share of the screen's height the rider takes in a close-up of a crash.
inline constexpr float kCloseUpShare = 0.2f;
/// Least share of the screen's height the rider takes in flight: 40 pixels at 720p, with room.
inline constexpr float kFlightShare = 48.0f / 720.0f;

/// The box around every visible sprite of `rider` and its children.
Box bounds(const GameObject& rider);
/// The largest view size at which something `height` units tall takes `share` of the screen's
/// height; `fallback` when the height is unknown (0).
float viewSizeFor(float height, float share, float fallback);
/// `rider`'s share of the screen's height in a view of size `viewSize` (0 without a size).
float screenShare(const GameObject& rider, float viewSize);

} // namespace RiderFraming

} // namespace wr

#pragma once
// The camera calls of the rider's hit reactions, on the scene's camera rig (nothing happens
// in a scene without one).
#include "platform/anim/Easing.h"
#include "platform/runtime/Math.h"

namespace wr {

namespace RiderCamera {
/// Eases the rig's view size (orthographic half-height) to `size` over `seconds`.
void EaseViewSize(float size, float seconds, EaseType ease);
/// The rig's overall offset (zero without a rig) and its setter.
Vec2 OverallOffset();
void SetOverallOffset(Vec2 offset);
/// A zoom size written against the stored "camera-size" (10) at the size runs play at
/// ("SizeCamera", 15): 10 becomes 15 and 4 becomes 6, so a zoom keeps its share of the view.
float AtRunSize(float size);
} // namespace RiderCamera

} // namespace wr

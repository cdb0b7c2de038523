#pragma once
// The camera calls of the rider's hit reactions: zoom (view size, the orthographic
// half-height) and overall offset of the camera rig. The rig is not in the engine yet: until
// it is, a zoom request is remembered here and nothing on screen moves.
#include "platform/runtime/Math.h"

namespace wr {

enum class CameraEase { Linear, EaseIn, EaseOut, EaseInOut };

namespace RiderCamera {
/// Eases the rig's view size to `size` world units over `seconds` (real time).
void EaseViewSize(float size, float seconds, CameraEase ease);
/// The view size last asked for (0 before the first request).
float requestedViewSize();
/// The rig's overall offset and its setter.
Vec2 OverallOffset();
void SetOverallOffset(Vec2 offset);
} // namespace RiderCamera

} // namespace wr

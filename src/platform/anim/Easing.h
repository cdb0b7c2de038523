#pragma once
// Easing of a 0..1 progress: linear, ease-in, ease-out and ease-in-out (quadratic).
#include "platform/runtime/Reflect.h"

namespace wr {

enum class EaseType { Linear, EaseIn, EaseOut, EaseInOut };

/// Eased progress for `t` (clamped to 0..1); 0 at 0 and 1 at 1.
float ease(EaseType type, float t);

} // namespace wr

WR_ENUM_NAMES(wr::EaseType, "Linear", "EaseIn", "EaseOut", "EaseInOut");

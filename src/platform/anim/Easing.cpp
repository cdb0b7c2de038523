/*
 * Bends clamped progress along quadratic curves; EaseInOut joins two halves at 0.5, so 0.25 gives
 * 0.125 and 0.75 gives 0.875.
 */
#include "platform/anim/Easing.h"

namespace wr {

float ease(EaseType type, float t) {
    t = clamp01(t);
    switch (type) {
    case EaseType::Linear:
        return t;
    case EaseType::EaseIn:
        return t * t;
    case EaseType::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case EaseType::EaseInOut:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

} // namespace wr

/*
 * Evaluates a curve by finding the segment that holds the time and blending its two end values.
 */
#include "platform/anim/AnimationCurve.h"

#include "platform/anim/Easing.h"

namespace wr {

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        // Of two inner keys sharing a time, the first gives the value at that time.
        if (time > b.time) continue;
        float span = b.time - a.time;
        float t = span > 0 ? (time - a.time) / span : 1;
        return lerp(a.value, b.value, smooth ? ease(EaseType::EaseInOut, t) : t);
    }
    return keys.back().value;
}

} // namespace wr

#pragma once
// A float-to-float curve through keyframes, evaluated with straight segments or with a smooth
// monotone cubic that never overshoots its keys. Outside the first and last key the curve
// holds the end values. Files write {"keys": [{"time": t, "value": v}, ...], "smooth": true}.
#include "platform/runtime/Reflect.h"

#include <initializer_list>
#include <vector>

namespace wr {

struct Keyframe {
    float time = 0;
    float value = 0;
    static void reflect(StructFields<Keyframe>& f) {
        f.field("time", &Keyframe::time).field("value", &Keyframe::value);
    }
};

struct AnimationCurve {
    std::vector<Keyframe> keys; ///< sorted by time when evaluated
    bool smooth = false;        ///< monotone cubic between keys instead of straight lines

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> k, bool smoothCurve = false)
        : keys(k), smooth(smoothCurve) {}
    /// A straight line from (t0, v0) to (t1, v1), flat outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) {
        return AnimationCurve({{t0, v0}, {t1, v1}});
    }

    /// The value at `time`: 0 without keys, the end values outside the keys.
    float Evaluate(float time) const;

    static void reflect(StructFields<AnimationCurve>& f) {
        f.field("keys", &AnimationCurve::keys).field("smooth", &AnimationCurve::smooth);
    }
};

} // namespace wr

#pragma once
// A curve of keys (time, value), read between keys linearly or smoothly and held flat before
// the first and after the last key.
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

struct CurveKey {
    float time = 0;
    float value = 0;
    static void reflect(StructFields<CurveKey>& f) {
        f.field("time", &CurveKey::time).field("value", &CurveKey::value);
    }
};

struct AnimationCurve {
    std::vector<CurveKey> keys; ///< in increasing time
    bool smooth = false;        ///< ease in and out between keys instead of straight lines

    /// The value at `time`; 0 without keys.
    float evaluate(float time) const;

    static void reflect(StructFields<AnimationCurve>& f) {
        f.field("keys", &AnimationCurve::keys).field("smooth", &AnimationCurve::smooth);
    }
};

} // namespace wr

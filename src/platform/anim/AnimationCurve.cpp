#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

float secant(const std::vector<Keyframe>& k, size_t i) {
    float dt = k[i + 1].time - k[i].time;
    return dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0;
}

// Fritsch-Carlson tangent at key i: zero at extrema, harmonic mean of the neighbouring
// slopes elsewhere, so no segment overshoots its two keys.
float tangent(const std::vector<Keyframe>& k, size_t i) {
    size_t n = k.size();
    if (i == 0) return secant(k, 0);
    if (i == n - 1) return secant(k, n - 2);
    float a = secant(k, i - 1), b = secant(k, i);
    if (a * b <= 0) return 0;
    return 2 * a * b / (a + b);
}

} // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    std::vector<Keyframe> k = keys;
    std::stable_sort(k.begin(), k.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (!(time > k.front().time)) return k.front().value;
    if (!(time < k.back().time)) return k.back().value;
    size_t i = 0;
    while (time >= k[i + 1].time)
        ++i;
    float dt = k[i + 1].time - k[i].time;
    float s = (time - k[i].time) / dt;
    if (!smooth) return lerp(k[i].value, k[i + 1].value, s);
    float m0 = tangent(k, i) * dt, m1 = tangent(k, i + 1) * dt;
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * k[i].value + (s3 - 2 * s2 + s) * m0 +
           (-2 * s3 + 3 * s2) * k[i + 1].value + (s3 - s2) * m1;
}

} // namespace wr

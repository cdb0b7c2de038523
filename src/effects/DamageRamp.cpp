/*
 * Turns damage fractions into a tint and a blink count, and reads the two player settings that
 * govern them.
 */
#include "effects/DamageRamp.h"

#include "economy/SettingsKeys.h"

#include <algorithm>

namespace wr::DamageRamp {
namespace {

constexpr Color kLight{0.12f, 0.30f, 0.85f, 1}; // dark blue
constexpr Color kMedium{1.0f, 0.55f, 0.05f, 1}; // orange
constexpr Color kHeavy{1.0f, 1.0f, 1.0f, 1};    // white
constexpr float kMediumFrom = 1.0f / 3, kHeavyFrom = 2.0f / 3;

} // namespace

bool colourSafe() {
    return Keys::colour_safe_damage.get() == 1;
}

bool flashesAllowed() {
    return Keys::reduce_motion.get() != 1;
}

Color safeColor(float blend) {
    float t = std::clamp(blend, 0.0f, 1.0f);
    // Each half of the range spans one colour pair: 0.75 gives (0.75 - 0.5) * 2 = 0.5, midway from
    // orange to white.
    return t < 0.5f ? lerp(kLight, kMedium, t * 2) : lerp(kMedium, kHeavy, (t - 0.5f) * 2);
}

int blinksFor(float damagePercent) {
    return damagePercent < kMediumFrom ? 1 : damagePercent < kHeavyFrom ? 2 : 3;
}

} // namespace wr::DamageRamp

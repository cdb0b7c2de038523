// The colour-safe damage ramp: it rises in brightness from no damage to full (so it reads
// without telling hues apart, in grey too) and under the simulated red-green deficiencies, and
// heavier hits blink more often.
#include "effects/DamageRamp.h"

#include <gtest/gtest.h>

#include <array>

namespace wr {
namespace {

/// Relative luminance of a colour (sRGB weights on the channels as stored).
float luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

/// The colour as seen with a red-green deficiency (Viénot's linear approximations).
Color protan(Color c) {
    return {0.1124f * c.r + 0.8876f * c.g, 0.1124f * c.r + 0.8876f * c.g,
            0.0040f * c.r - 0.0040f * c.g + c.b, 1};
}
Color deutan(Color c) {
    return {0.2928f * c.r + 0.7072f * c.g, 0.2928f * c.r + 0.7072f * c.g,
            -0.0223f * c.r + 0.0223f * c.g + c.b, 1};
}

TEST(DamageRamp, RisesInBrightnessAsSeenWithEveryCommonDeficiency) {
    struct Vision {
        const char* name;
        Color (*see)(Color);
    };
    const std::array<Vision, 3> visions{
        {{"normal", [](Color c) { return c; }}, {"protanopia", protan}, {"deuteranopia", deutan}}};
    for (const Vision& v : visions) {
        SCOPED_TRACE(v.name);
        float last = -1;
        for (int i = 0; i <= 10; ++i) {
            float l = luminance(v.see(DamageRamp::safeColor(static_cast<float>(i) / 10)));
            EXPECT_GT(l, last + 0.02f) << "at " << i * 10 << " %";
            last = l;
        }
        EXPECT_GT(luminance(v.see(DamageRamp::safeColor(1))) -
                      luminance(v.see(DamageRamp::safeColor(0))),
                  0.6f)
            << "no damage and full damage are far apart";
    }
    EXPECT_EQ(DamageRamp::safeColor(-1), DamageRamp::safeColor(0));
    EXPECT_EQ(DamageRamp::safeColor(2), DamageRamp::safeColor(1));
}

TEST(DamageRamp, HeavierHitsBlinkMoreOften) {
    struct Case {
        float percent;
        int blinks;
    } cases[] = {{0, 1}, {0.33f, 1}, {0.34f, 2}, {0.66f, 2}, {0.67f, 3}, {1, 3}, {2.5f, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(DamageRamp::blinksFor(c.percent), c.blinks) << c.percent;
}

} // namespace
} // namespace wr

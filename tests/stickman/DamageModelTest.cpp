// The damage model's small functions: raw damage, layer masks, signed angles and the limb hit
// evaluation of one contact.
#include "stickman/LimbHitEvaluation.h"
#include "stickman/PhysicsUtils.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// Feeds hand-made collisions and plain values to free functions, with no engine or physics step,
// and compares the results with tables of worked cases. A collision here carries only a relative
// velocity, because its length alone drives the damage figures: raw damage is 5 times the speed
// and limb damage 25 times.
Collision contactAt(Vec2 relativeVelocity) {
    Collision c;
    c.relativeVelocity = relativeVelocity;
    return c;
}

TEST(PhysicsUtils, DamageIsFiveTimesTheRelativeSpeed) {
    EXPECT_FLOAT_EQ(PhysicsUtils::GetDamageByCollision(contactAt({3, -4})), 25);
    EXPECT_FLOAT_EQ(PhysicsUtils::GetDamageByCollision(contactAt({0, 0})), 0);
}

// Layer 41 must match bit 9, since 41 - 32 = 9. The wrap matters because shifting a 32-bit value
// by 32 or more is undefined in C++.
TEST(PhysicsUtils, LayerMaskTestsTheLayerModulo32) {
    struct Case {
        int layer;
        uint32_t mask;
        bool in;
    } cases[] = {{9, 1u << 9, true}, {41, 1u << 9, true},  {10, 1u << 9, false},
                 {0, 1u, true},      {31, 1u << 31, true}, {8, ~(1u << 8), false}};
    for (auto& c : cases)
        EXPECT_EQ(PhysicsUtils::LayerIsInLayerMask(c.layer, c.mask), c.in) << c.layer;
}

// Angles grow clockwise: right is 90, left is -90, and straight down comes out as 180 rather than
// -180.
TEST(PhysicsUtils, SignedAngleFromStraightUp) {
    struct Case {
        Vec2 dir;
        float degrees;
    } cases[] = {{{1, 0}, 90}, {{0, 1}, 0},    {{-1, 0}, -90},   {{0, -1}, 180},
                 {{1, 1}, 45}, {{-1, 1}, -45}, {{-1, -1}, -135}, {{3, -3}, 135}};
    for (auto& c : cases)
        EXPECT_NEAR(PhysicsUtils::GetSignedAngle(c.dir), c.degrees, 1e-4f)
            << c.dir.x << "," << c.dir.y;
}

TEST(LimbHitEvaluation, ThresholdPercentTintAndTimings) {
    DamageEffectParameters p;
    p.minCollisionDamageThreshold = 100;
    p.maxCollisionDamage = 300;
    p.normalLimbColor = {0, 0, 0, 1};
    p.maxDamageColor = {1, 0, 0, 1};
    // A straight line from 0 to 1 makes the expected red equal to the percent. At speed 4.8, limb
    // damage 120 gives (120 - 100) / (300 - 100) = 0.1.
    p.colorLerpCurve = AnimationCurve{{{0, 0}, {1, 1}}, false};
    struct Case {
        float speed;
        bool visible;
        float percent, in, out, red;
    } cases[] = {
        {4, false, 0, 0, 0, 0},                // D 20, L 100: at the threshold, nothing shows
        {4.8f, true, 0.1f, 0.09f, 0.3f, 0.1f}, // L 120
        {8, true, 0.5f, 0.05f, 0.6f, 0.5f},    // L 200
        {16, true, 1.5f, 0.03f, 0.9f, 1},      // L 400: past full, the blend factor is clamped
    };
    for (auto& c : cases) {
        LimbHit hit = EvaluateLimbHit(contactAt({0, c.speed}), p);
        EXPECT_FLOAT_EQ(hit.collisionDamage, 5 * c.speed);
        EXPECT_FLOAT_EQ(hit.limbDamage, 25 * c.speed);
        EXPECT_EQ(hit.visible, c.visible) << c.speed;
        // Below this point the zeros of the invisible row are only fillers and are not compared.
        if (!c.visible) continue;
        EXPECT_NEAR(hit.damagePercent, c.percent, 1e-5f) << c.speed;
        EXPECT_NEAR(hit.transitionIn, c.in, 1e-5f) << c.speed;
        EXPECT_NEAR(hit.transitionOut, c.out, 1e-5f) << c.speed;
        EXPECT_NEAR(hit.targetColor.r, c.red, 1e-5f) << c.speed;
        // The record carries the limb damage, not the raw damage five times smaller.
        EXPECT_EQ(hit.record(p).damage, hit.limbDamage);
    }
}

// Threshold and maximum are equal, so the usual division would be by 300 - 300 = 0. Speed 20 gives
// limb damage 500, above the threshold, and the percent is exactly 1.
TEST(LimbHitEvaluation, AMaximumNotAboveTheThresholdCountsAsFullDamage) {
    DamageEffectParameters p;
    p.minCollisionDamageThreshold = 300;
    p.maxCollisionDamage = 300;
    LimbHit hit = EvaluateLimbHit(contactAt({20, 0}), p);
    EXPECT_TRUE(hit.visible);
    EXPECT_EQ(hit.damagePercent, 1);
}

} // namespace
} // namespace wr

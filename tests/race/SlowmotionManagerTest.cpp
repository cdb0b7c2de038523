/*
 * Drives slow motion frame by frame on a bare engine and reads back the state, the time scale and
 * the fixed step. A request gives the target scale, then the seconds to ease in, hold and ease
 * out, and optionally a condition that ends the hold. The state goes through transitionIn,
 * duration and transitionOut back to none, and a phase of zero length is passed over at once.
 */
#include "race/SlowmotionManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace wr {
namespace {

class SlowmotionTest : public ::testing::Test {
  protected:
    Engine engine; // 60 frames per real second
    SlowmotionManager& slow() { return *SlowmotionManager::instance(); }
    float scale() const { return engine.time().timeScale; }
};

TEST_F(SlowmotionTest, EasesDownHoldsAndEasesBackInRealTime) {
    slow().CreateSlowmotion({0.02f, 0.5f, 1.0f, 0.4f});
    EXPECT_EQ(slow().state, SlowmotionState::transitionIn);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "the first easing step runs at once, at fraction 0";
    engine.runFrames(15); // 0.25 s: half way in
    // Half way from 1 to 0.02 is 0.51.
    EXPECT_NEAR(scale(), 1.0f + (0.02f - 1.0f) * 0.5f, 0.02f);
    // The fixed step shrinks with the scale, here to about 0.0102 s, so the number of physics
    // steps per frame stays about the same.
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, kBaseFixedStep * scale());
    engine.runFrames(20); // 0.58 s: holding
    EXPECT_EQ(slow().state, SlowmotionState::duration);
    EXPECT_FLOAT_EQ(scale(), 0.02f);
    // Now 95 frames or 1.58 s in: the hold ended at 1.5 s and the ease out lasts until 1.9 s.
    engine.runFrames(60); // hold over, easing out
    EXPECT_EQ(slow().state, SlowmotionState::transitionOut);
    engine.runFrames(30);
    EXPECT_EQ(slow().state, SlowmotionState::none);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, 0.02f);
    EXPECT_FALSE(slow().isRunningSlowmotion);
}

TEST_F(SlowmotionTest, RequestsWhileRunningAreDropped) {
    slow().CreateSlowmotion({0.5f, 0.0f, 0.1f, 0.5f});
    engine.runFrames(10); // easing out
    ASSERT_EQ(slow().state, SlowmotionState::transitionOut);
    // Had this request been taken, its hold of 5 s would still be running at the check below.
    slow().CreateSlowmotion({0.02f, 0.0f, 5.0f, 0.0f});
    engine.runFrames(40);
    EXPECT_EQ(slow().state, SlowmotionState::none);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "the running one finished with its own values";
}

TEST_F(SlowmotionTest, ZeroTransitionJumpsToTheTarget) {
    // With no time to ease in, the target applies within the call, before any frame runs.
    slow().CreateSlowmotion({0.35f, 0.0f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(scale(), 0.35f);
    EXPECT_EQ(slow().state, SlowmotionState::duration);
}

// At scale 0 game time stands still, so the easing can only advance on real time. The end goes
// back to the scale found at the start, which is 0 here and not 1.
TEST_F(SlowmotionTest, FromAPauseItEasesFromZeroAndEndsAtZero) {
    engine.setTimeScale(0);
    slow().CreateSlowmotion({0.4f, 0.25f, 0.1f, 0.4f});
    engine.runFrames(8);
    EXPECT_GT(scale(), 0.0f);
    engine.runFrames(60);
    EXPECT_EQ(slow().state, SlowmotionState::none);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
}

TEST_F(SlowmotionTest, StopDuringTheHoldRestoresNormalSpeedAtOnce) {
    slow().CreateSlowmotion({0.02f, 0.2f, std::numeric_limits<float>::max(), 0.8f});
    engine.runFrames(600);
    EXPECT_EQ(slow().state, SlowmotionState::duration)
        << "the demo ride's hold lasts until stopped";
    // The stop skips the 0.8 s of easing out.
    slow().StopSlowmotion();
    EXPECT_EQ(slow().state, SlowmotionState::none);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, 0.02f);
}

TEST_F(SlowmotionTest, ConditionControlsTheHold) {
    bool release = false;
    // The hold time is 0, yet the hold lasts until the condition is true. The lambda captures by
    // reference, so it sees the later change to `release`.
    slow().CreateSlowmotion({0.1f, 0.0f, 0.0f, 0.0f, [&] { return release; }});
    engine.runFrames(120);
    EXPECT_EQ(slow().state, SlowmotionState::duration);
    release = true;
    engine.runFrames(2);
    EXPECT_EQ(slow().state, SlowmotionState::none);
}

TEST_F(SlowmotionTest, ARequestThatEndsAtOnceLeavesTheManagerIdle) {
    struct Case {
        const char* what;
        SlowmotionParams request;
    } cases[] = {
        {"all three times 0", {0.3f, 0.0f, 0.0f, 0.0f}},
        {"the stop condition already true", {0.3f, 0.0f, 1.0f, 0.0f, [] { return true; }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slow().CreateSlowmotion(c.request);
        EXPECT_EQ(slow().state, SlowmotionState::none);
        EXPECT_FALSE(slow().isRunning());
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        // Requests made during a running one are dropped, so this one only takes effect if the
        // first really left the manager idle.
        slow().CreateSlowmotion({0.5f, 0.0f, 1.0f, 0.0f});
        EXPECT_EQ(slow().state, SlowmotionState::duration) << "the next request runs";
        EXPECT_FLOAT_EQ(scale(), 0.5f);
        slow().StopSlowmotion();
    }
}

} // namespace
} // namespace wr

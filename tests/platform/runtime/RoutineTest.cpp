/*
 * Checks how coroutine routines wait, nest and end. A Host component starts its own routines,
 * which run at once up to their first wait; after that the engine's frames resume them. The tests
 * count frames against a frame length of 1/60 s and read the progress from a trace, a flag or a
 * counter. A routine's life is tied to its component and object, so deactivating or destroying the
 * object ends it.
 */
#include "platform/runtime/Engine.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

class Host : public Component {
  public:
    std::vector<std::string> trace;
    Routine waits() {
        trace.push_back("begin");
        co_await Wait::frames(2);
        trace.push_back("frames@" + std::to_string(engine().time().frameCount));
        co_await Wait::seconds(0.5);
        trace.push_back("seconds");
        co_await inner();
        trace.push_back("after-inner");
    }
    Routine inner() {
        trace.push_back("inner");
        co_await Wait::endOfFrame();
        trace.push_back("inner-end");
    }
    // The flag is held by reference across the wait, so it must outlive the routine.
    Routine realWait(bool& done) {
        co_await Wait::realSeconds(1.0);
        done = true;
    }
    Routine forever(int& ticks) {
        for (;;) {
            // Counted before the wait, so starting the routine already gives one tick.
            ++ticks;
            co_await Wait::frames(1);
        }
    }
};

TEST(RoutineTest, WaitsResumeInOrder) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    h.startRoutine(h.waits());
    EXPECT_EQ(h.trace, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    e.runFrames(2);
    ASSERT_EQ(h.trace.size(), 2u);
    EXPECT_EQ(h.trace[1], "frames@2");
    // Half a second is 30 frames; 29 stop just short of it.
    e.runFrames(29);
    EXPECT_EQ(h.trace.back(), "frames@2") << "half a second of game time has not passed yet";
    e.frame();
    EXPECT_EQ(h.trace, (std::vector<std::string>{"begin", "frames@2", "seconds", "inner",
                                                 "inner-end", "after-inner"}))
        << "the outer routine resumes as soon as the inner one ends";
}

TEST(RoutineTest, RealTimeWaitEndsAtTimeScaleZero) {
    Engine e;
    auto& h = e.createObject("h").addComponent<Host>();
    e.setTimeScale(0);
    bool done = false;
    h.startRoutine(h.realWait(done));
    // One second is 60 frames. Checking at 59 and 61 avoids depending on rounding at the boundary.
    e.runFrames(59);
    EXPECT_FALSE(done);
    e.runFrames(2);
    EXPECT_TRUE(done);
}

TEST(RoutineTest, RoutinesStopWithTheirOwnerOrItsObject) {
    Engine e;
    auto& obj = e.createObject("h");
    auto& h = obj.addComponent<Host>();
    int ticks = 0;
    h.startRoutine(h.forever(ticks));
    e.runFrames(3);
    // One tick from the start plus three frames.
    EXPECT_EQ(ticks, 4);
    obj.setActive(false);
    obj.setActive(true);
    e.runFrames(3);
    EXPECT_EQ(ticks, 4) << "deactivation stops the routine for good";
    // The start makes it 5 and the frame of the destroy 6; the two later frames add nothing.
    auto handle = h.startRoutine(h.forever(ticks));
    e.destroy(obj);
    e.runFrames(3);
    EXPECT_EQ(ticks, 6) << "it runs out the frame of the destroy, then stops";
    EXPECT_FALSE(e.scheduler().isRunning(handle));
}

} // namespace
} // namespace wr

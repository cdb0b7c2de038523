/*
 * Pins down how the singleton bases and the coroutine helper behave over the life of an engine.
 * The singleton tests create two instances of a type and check which one stays registered, what
 * happens to the other, and when asking for an instance creates one. The coroutine tests start
 * delayed actions and a loop, then step frames by hand to see exactly when each call comes. Some
 * counters and the log are static, so tests reset or clear those before relying on them.
 */
#include "core/CoroutineManager.h"
#include "core/PersistentSingleton.h"
#include "core/SingletonBehaviour.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// The bases are templates over the class, so each of these types has an instance and a count of
// its own.
class Service : public SingletonBehaviour<Service> {};
class Keeper : public PersistentSingleton<Keeper> {};
class Local : public LocalSingleton<Local> {
  public:
    // Counts hook calls over the whole process, hence the reset at the start of the test.
    static inline int inits = 0;
    void InitInAwake() override { ++inits; }
};

TEST(SingletonTest, SecondInstanceLogsAndTheFirstStaysRegistered) {
    Engine e;
    LogCapture::clear();
    auto& first = e.createObject("one").addComponent<Service>();
    auto& second = e.createObject("two").addComponent<Service>();
    EXPECT_EQ(Service::instance(), &first);
    EXPECT_EQ(LogCapture::count("second instance was created: Service"), 1);
    e.destroy(first.gameObject());
    // The object goes away with this frame, and the count falls from 2 to 1.
    e.frame();
    EXPECT_EQ(AutoSinglenton<Service>::_GlobalInstanceCount, 1);
    EXPECT_FALSE(AutoSinglenton<Service>::_instance)
        << "the registered instance is not replaced until the count reaches 0";
    // The second instance was alive all along but not registered; the lookup finds it by
    // searching.
    EXPECT_EQ(Service::InstanceIfExist(), &second) << "a request searches the scene again";
    e.destroy(second.gameObject());
    e.frame();
    EXPECT_EQ(AutoSinglenton<Service>::_GlobalInstanceCount, 0);
    EXPECT_EQ(Service::InstanceIfExist(), nullptr);
    EXPECT_EQ(e.find("Service"), nullptr) << "asking without creation makes no object";
    // Unlike InstanceIfExist, this creates the object when none is left, under the shared root.
    ASSERT_NE(Service::instance(), nullptr);
    EXPECT_NE(e.find("AutoSinglentons/Service"), nullptr);
}

TEST(SingletonTest, PersistentSingletonKeepsTheFirstAndRemovesLaterOnes) {
    Engine e;
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->gameObject().persistent());
    auto& other = e.createObject("other");
    other.addComponent<Keeper>();
    // A Ref turns false once its object is destroyed, whereas the plain reference must not be
    // touched after the frame.
    Ref<GameObject> ref(&other);
    e.frame();
    EXPECT_FALSE(ref) << "a second instance destroys its own object";
    EXPECT_EQ(Keeper::Instance(), k);
}

TEST(SingletonTest, LocalSingletonRunsItsHookOnlyForTheWinner) {
    Engine e;
    Local::inits = 0;
    e.createObject("a").addComponent<Local>();
    e.createObject("b").addComponent<Local>();
    EXPECT_EQ(Local::inits, 1);
}

TEST(CoroutineManagerTest, FrameAndRealTimeActions) {
    Engine e;
    auto* m = CoroutineManager::instance();
    int calls = 0;
    // The type of the delay chooses the clock: a whole number counts frames, a float such as 0.5f
    // counts real seconds.
    m->RunAction([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 1) << "zero ticks calls the action before returning";
    long startFrame = e.time().frameCount;
    long calledAt = -1;
    m->RunAction([&] { calledAt = e.time().frameCount; }, 3);
    // Five frames go past the due one, so the check proves the action ran on the third and not
    // merely by the end.
    e.runFrames(5);
    EXPECT_EQ(calledAt, startFrame + 3);
    e.setTimeScale(0);
    bool done = false;
    m->RunAction([&] { done = true; }, 0.5f);
    // Half a second is 30 frames at sixty a second; one more gives room for rounding.
    e.runFrames(31);
    EXPECT_TRUE(done) << "a real-time delay ends at time scale 0";
    m->RunAction(nullptr, 1); // an unset action is skipped
    e.runFrames(2);
}

class LoopHost : public Component {
  public:
    std::vector<float> seen;
    // The parts are start value, test, step and action. The -1 marks the moment the loop hands
    // control back to its caller.
    Routine run(float start) {
        co_await CoroutineManager::whileLoop(
            start, [](float p) { return p < 3; }, [](float p) { return p + 1; },
            [this](float p) { seen.push_back(p); });
        seen.push_back(-1);
    }
};

TEST(CoroutineManagerTest, WhileLoopTestsBeforeEveryCall) {
    Engine e;
    auto& h = e.createObject("h").addComponent<LoopHost>();
    h.startRoutine(h.run(0));
    // Enough frames for the calls with 0, 1 and 2 and for the failed test at 3.
    e.runFrames(5);
    EXPECT_EQ(h.seen, (std::vector<float>{0, 1, 2, -1}));
    h.seen.clear();
    // 7 fails the test before any action. The routine runs to its end inside startRoutine, so no
    // frame is needed.
    h.startRoutine(h.run(7));
    EXPECT_EQ(h.seen, (std::vector<float>{-1})) << "a failing parameter ends at once";
}

} // namespace
} // namespace wr

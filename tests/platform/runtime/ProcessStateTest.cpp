// The one owner of process-wide state: each slot is made once and keeps its address, one
// reset puts every value slot back to its first value, and the pointers to live objects and
// the per-thread slots are left to their owners.
#include "platform/runtime/ProcessState.h"
#include "core/EventDispatcher.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "race/CurrentScoreListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>

namespace wr {
namespace {

// The first values 1 and 7 are not zero, so a reset that merely cleared memory would be caught.
// The atomic makes the struct impossible to copy or move, so a fresh one cannot simply be assigned
// over it.
struct Counters {
    int next = 1;
    std::set<std::string> seen;
    std::atomic<long> ticks{7};
};

struct Live {};

// Both tests use this slot, and reset() does not touch it, so each sets a value before relying on
// it.
struct PerThread {
    int value = 0;
};

TEST(ProcessState, OneResetPutsEverySlotBackInPlaceAndLeavesLiveObjectsAlone) {
    Counters& counters = ProcessState::of<Counters>();
    EXPECT_EQ(&counters, &ProcessState::of<Counters>()) << "one slot per type";
    counters.next = 42;
    counters.seen.insert("logged once");
    counters.ticks = 99;
    Live live;
    ProcessState::current<Live>() = &live;
    ProcessState::ofThisThread<PerThread>().value = 5;

    ProcessState::reset();
    EXPECT_EQ(&counters, &ProcessState::of<Counters>()) << "a kept reference stays valid";
    EXPECT_EQ(counters.next, 1);
    EXPECT_TRUE(counters.seen.empty());
    EXPECT_EQ(counters.ticks.load(), 7);
    EXPECT_EQ(ProcessState::current<Live>(), &live);
    EXPECT_EQ(ProcessState::ofThisThread<PerThread>().value, 5);
    // Since a reset leaves this pointer alone, it must be cleared by hand before the local object
    // it points to goes away.
    ProcessState::current<Live>() = nullptr;
}

TEST(ProcessState, EachThreadHasItsOwnPerThreadSlot) {
    ProcessState::ofThisThread<PerThread>().value = 1;
    // Starts at -1 so that the 0 expected below can only have come from the other thread.
    int seenByOther = -1;
    std::thread other([&] {
        seenByOther = ProcessState::ofThisThread<PerThread>().value;
        ProcessState::ofThisThread<PerThread>().value = 2;
    });
    other.join();
    EXPECT_EQ(seenByOther, 0);
    EXPECT_EQ(ProcessState::ofThisThread<PerThread>().value, 1);
}

TEST(ProcessState, TheGamesCountersScoreAndRandomStartAgainAtTheReset) {
    ProcessState::reset();
    const float first = Random::value();
    CurrentScoreListener::numScore = 1234;
    {
        Engine engine;
        EventDispatcher::instance()->PostEvent(EventID::OnPostScore);
    }
    // The count is read after the engine is gone, so it must not be stored in the engine.
    ASSERT_EQ(EventDispatcher::postCounts()[static_cast<int>(EventID::OnPostScore)], 1);
    ProcessState::reset();
    EXPECT_EQ(CurrentScoreListener::numScore, 0);
    for (long n : EventDispatcher::postCounts())
        EXPECT_EQ(n, 0);
    EXPECT_EQ(Random::value(), first) << "the generator starts from its first state again";
}

} // namespace
} // namespace wr

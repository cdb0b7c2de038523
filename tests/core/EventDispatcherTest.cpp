/*
 * Checks the event bus by the order of calls it makes. Components register member functions under
 * an event id, and a post runs the ones held for that id in the order they were registered,
 * passing a parameter along. The handlers write to one trace shared by the whole test, and the
 * tests compare that trace with the expected sequence. Between them they fix the rules for
 * duplicates, for removal during a post, for posts made inside a handler and for when entries and
 * the bus itself come into being.
 */
#include "core/EventDispatcher.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// Its handlers use trace and victim without a null test, so trace must be set before the first
// post, and victim before RemovesVictim runs.
class Listener : public Component {
  public:
    std::vector<std::string>* trace = nullptr;
    std::string name;
    Listener* victim = nullptr;
    int innerPosts = 0;
    void OnScore(const EventParam& p) {
        // A post that carries no int32_t is recorded as -1, which lets a test tell a missing
        // parameter from a real score.
        trace->push_back(name + ":" + std::to_string(p.get<int32_t>().value_or(-1)));
    }
    // Removes another listener's handler while the bus is still working through the same event.
    void RemovesVictim(const EventParam&) {
        trace->push_back(name);
        RemoveEvent(victim, EventID::OnPostScore, &Listener::OnScore);
    }
    // Writes its own line before posting, so that whatever the inner post causes comes after it in
    // the trace.
    void PostsInner(const EventParam&) {
        trace->push_back(name + ":outer");
        PostEvent(this, EventID::OnInitial);
    }
    // Takes no parameter; registration accepts this form as well as handlers that take an
    // EventParam.
    void OnInner() { trace->push_back(name + ":inner"); }
};

class EventDispatcherTest : public ::testing::Test {
  protected:
    // Each test gets its own engine and starts without a bus.
    Engine engine;
    std::vector<std::string> trace;
    Listener& make(const std::string& name) {
        auto& l = engine.createObject(name).addComponent<Listener>();
        l.trace = &trace;
        l.name = name;
        return l;
    }
    // The first call creates the bus, so a test of its absence must not go through this helper.
    EventDispatcher& bus() { return *EventDispatcher::instance(); }
};

TEST_F(EventDispatcherTest, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    auto& a = make("a");
    // The same pair registered twice makes two entries, and one removal takes away just one of
    // them.
    RegisterListener(&a, EventID::OnPostScore, &Listener::OnScore);
    RegisterListener(&a, EventID::OnPostScore, &Listener::OnScore);
    PostEvent(&a, EventID::OnPostScore, EventParam(int32_t{2}));
    EXPECT_EQ(trace, (std::vector<std::string>{"a:2", "a:2"}));
    trace.clear();
    RemoveEvent(&a, EventID::OnPostScore, &Listener::OnScore);
    PostEvent(&a, EventID::OnPostScore, EventParam(int32_t{3}));
    EXPECT_EQ(trace, (std::vector<std::string>{"a:3"}));
}

TEST_F(EventDispatcherTest, EmptyEntryIsDeletedByTheNextPost) {
    auto& a = make("a");
    RegisterListener(&a, EventID::OnPostScore, &Listener::OnScore);
    RemoveEvent(&a, EventID::OnPostScore, &Listener::OnScore);
    // Removal empties the list but keeps its key; the key is dropped when the next post finds the
    // list empty.
    EXPECT_EQ(bus().listeners().count(EventID::OnPostScore), 1u) << "the entry stays after removal";
    PostEvent(&a, EventID::OnPostScore);
    EXPECT_EQ(bus().listeners().count(EventID::OnPostScore), 0u);
    PostEvent(&a, EventID::OnBestScore);
    EXPECT_EQ(bus().listeners().count(EventID::OnBestScore), 0u) << "a post creates no entry";
    // Registration works again after the entry was deleted, and the post without a parameter shows
    // up as -1.
    RegisterListener(&a, EventID::OnPostScore, &Listener::OnScore);
    PostEvent(&a, EventID::OnPostScore);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:-1"}));
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringAPostAreStillCalledInThatPost) {
    auto& a = make("a");
    auto& b = make("b");
    // a is registered first, so it removes b before b's turn. b is still called in this post and
    // is gone from the next one, where a's repeated removal finds nothing and does no harm.
    a.victim = &b;
    RegisterListener(&a, EventID::OnPostScore, &Listener::RemovesVictim);
    RegisterListener(&b, EventID::OnPostScore, &Listener::OnScore);
    PostEvent(&a, EventID::OnPostScore, EventParam(int32_t{1}));
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b:1"}));
    trace.clear();
    PostEvent(&a, EventID::OnPostScore, EventParam(int32_t{1}));
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
}

TEST_F(EventDispatcherTest, NestedPostsCompleteBeforeTheNextListener) {
    auto& a = make("a");
    auto& b = make("b");
    RegisterListener(&a, EventID::OnOutCar, &Listener::PostsInner);
    RegisterListener(&b, EventID::OnOutCar, &Listener::OnInner);
    RegisterListener(&b, EventID::OnInitial, &Listener::OnInner);
    // a's inner post runs b's handler for OnInitial to the end before the outer post reaches b.
    // Hence two inner lines, one for each event id.
    PostEvent(&a, EventID::OnOutCar);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:outer", "b:inner", "b:inner"}));
}

TEST_F(EventDispatcherTest, EqualityIsOwnerAndHandler) {
    auto& a = make("a");
    auto& b = make("b");
    RegisterListener(&a, EventID::OnPostScore, &Listener::OnScore);
    RemoveEvent(&b, EventID::OnPostScore, &Listener::OnScore);       // other owner: no change
    RemoveEvent(&a, EventID::OnPostScore, &Listener::RemovesVictim); // other handler: no change
    PostEvent(&a, EventID::OnPostScore, EventParam(int32_t{5}));
    EXPECT_EQ(trace, (std::vector<std::string>{"a:5"}));
    bus().ClearAllListener();
    EXPECT_TRUE(bus().listeners().empty());
}

TEST_F(EventDispatcherTest, TheBusIsCreatedOnFirstUseUnderTheSharedRoot) {
    // This has to come before instance(), which would create the bus; InstanceIfExist only looks.
    EXPECT_EQ(EventDispatcher::InstanceIfExist(), nullptr);
    auto* b = EventDispatcher::instance();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gameObject().name(), "EventDispatcher");
    ASSERT_NE(b->gameObject().parent(), nullptr);
    EXPECT_EQ(b->gameObject().parent()->name(), "AutoSinglentons");
    EXPECT_TRUE(b->gameObject().persistent());
}

} // namespace
} // namespace wr

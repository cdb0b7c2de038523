// The frame loop calls each moment only on components whose type implements it, in scene
// order, and the cached active state follows every activation, reparenting and destruction.
#include "platform/runtime/Engine.h"
#include "platform/runtime/Reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wr {
namespace {

// The components of all objects write to this one list, which makes the order of calls across
// objects comparable. It outlives each test, so SetUp() empties it.
std::vector<std::string> g_calls;

class Plain : public Component {};
class Updates : public Component {
  public:
    std::string label = "u";
    void onUpdate() override { g_calls.push_back(label + ".update"); }
};
// Has no override of its own; the moment found in its base must count for it too.
class InheritsUpdate : public Updates {};
// The override is private, so detecting moments must not depend on being able to name the method
// from outside.
class LateInPrivate : public Component {
  public:
    std::string label = "l";

  private:
    void onLateUpdate() override { g_calls.push_back(label + ".late"); }
};
class StepsAndPauses : public Component {
  public:
    void onFixedUpdate() override { g_calls.push_back("s.fixed"); }
    void onAppPause(bool paused) override { g_calls.push_back(paused ? "s.pause" : "s.resume"); }
};
WR_REGISTER_COMPONENT(LateInPrivate);

// Builds the expected mask at compile time. The cast is needed because | on two uint8_t values
// yields an int.
constexpr uint8_t bits(std::initializer_list<Moment> ms) {
    uint8_t b = 0;
    for (Moment m : ms)
        b = static_cast<uint8_t>(b | momentBit(m));
    return b;
}

// These are checked while compiling, so a type whose moments are detected wrongly stops the build.
static_assert(momentsOf<Plain>() == 0);
static_assert(momentsOf<Updates>() == bits({Moment::Update}));
static_assert(momentsOf<InheritsUpdate>() == bits({Moment::Update}));
static_assert(momentsOf<LateInPrivate>() == bits({Moment::LateUpdate}));
static_assert(momentsOf<StepsAndPauses>() == bits({Moment::FixedUpdate, Moment::AppPause}));

class FrameDispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        g_calls.clear();
        engine.time().fixedDeltaTime = 1.0f / 60.0f; // one physics step a frame
    }
    Engine engine;
};

TEST_F(FrameDispatch, EachMomentReachesTheComponentsThatImplementItInSceneOrder) {
    auto& a = engine.createObject("a");
    a.addComponent<Updates>().label = "a";
    a.addComponent<Plain>();
    auto& b = engine.createObject("b");
    b.addComponent<StepsAndPauses>();
    b.addComponent<InheritsUpdate>().label = "b";
    // Made by name, as a scene file makes it.
    auto made = TypeRegistry::get().find(std::type_index(typeid(LateInPrivate)))->create();
    // This component came from the registry and not from addComponent<T>(), yet it must know its
    // moments before it is attached.
    EXPECT_TRUE(made->implements(Moment::LateUpdate));
    EXPECT_FALSE(made->implements(Moment::Update));
    b.attach(std::move(made));
    engine.createObject("c").addComponent<Updates>().label = "c";
    engine.frame();
    // The moment comes first and scene order second: "l.late" belongs to b but follows c's update,
    // because all updates run before any late update. Plain adds nothing.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"s.fixed", "a.update", "b.update", "c.update", "l.late"}));
    g_calls.clear();
    // The pause reaches the component within this call, with no frame in between.
    engine.setAppPaused(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.pause"}));
}

TEST_F(FrameDispatch, TheCachedActiveStateFollowsEveryChange) {
    auto& root = engine.createObject("root");
    auto& mid = engine.createObject("mid", &root);
    auto& leaf = engine.createObject("leaf", &mid);
    leaf.addComponent<Updates>().label = "leaf";
    auto& off = engine.createObject("off");
    off.setActive(false);
    // Running a frame while the whole chain is active gives the cached state a chance to go stale
    // in the cases below.
    engine.frame();
    ASSERT_TRUE(leaf.activeInHierarchy());

    struct Case {
        const char* what;
        std::function<void()> change;
        bool active;
    };
    // The cases build on each other and must stay in this order: activating "off" wakes the leaf
    // only because the case before moved it there.
    const std::vector<Case> cases = {
        {"a grandparent deactivated", [&] { root.setActive(false); }, false},
        {"the grandparent active again", [&] { root.setActive(true); }, true},
        {"moved under an inactive object", [&] { leaf.setParent(&off); }, false},
        {"that object activated", [&] { off.setActive(true); }, true},
        {"moved back, the old parent deactivated",
         [&] {
             // At this point the leaf is still under "off", so it cannot learn of the change from
             // mid; it has to take over the new parent's state when it is moved.
             mid.setActive(false);
             leaf.setParent(&mid);
         },
         false},
        {"moved to the scene root", [&] { leaf.setParent(nullptr); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Cleared after the change, so only calls made by the frame count. The leaf has the sole
        // logging component, hence one call or none.
        g_calls.clear();
        engine.frame();
        EXPECT_EQ(leaf.activeInHierarchy(), c.active);
        EXPECT_EQ(g_calls.size(), c.active ? 1u : 0u);
    }
}

} // namespace
} // namespace wr

/*
 * Checks when components receive their moments and how objects are found, placed, paused and
 * destroyed. Tracer components append each moment to one global list, and a test drives the engine
 * frame by frame and compares that list with the expected order. Moments caused by adding,
 * activating or enabling arrive during the call itself, while start and the update moments need a
 * frame. Tests therefore often clear the list after their setup, so that what remains comes from
 * the step under test.
 */
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wr {
namespace {

// Shared by all tracers and tests in the process; the fixture empties it before each test.
std::vector<std::string> g_trace;

/// Records every moment it receives as "<name>.<moment>".
class Tracer : public Component {
  public:
    // The default shows up in traces, because creation on an active object happens before a caller
    // can set another label.
    std::string label = "t";
    void onCreate() override { g_trace.push_back(label + ".create"); }
    void onEnable() override { g_trace.push_back(label + ".enable"); }
    void onDisable() override { g_trace.push_back(label + ".disable"); }
    void onStart() override { g_trace.push_back(label + ".start"); }
    void onUpdate() override { g_trace.push_back(label + ".update"); }
    void onLateUpdate() override { g_trace.push_back(label + ".late"); }
    void onFixedUpdate() override { g_trace.push_back(label + ".fixed"); }
    void onDestroy() override { g_trace.push_back(label + ".destroy"); }
    static void reflect(TypeBuilder<Tracer>& t) { t.field("label", &Tracer::label); }
};
WR_REGISTER_COMPONENT(Tracer);

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_trace.clear(); }
    Engine engine;
    // The label is set after addComponent returns. On an active object create and enable are thus
    // recorded as "t.create" and "t.enable"; on an inactive one they come later and carry the
    // given label.
    Tracer& add(GameObject& o, const std::string& label) {
        auto& t = o.addComponent<Tracer>();
        t.label = label;
        return t;
    }
};

TEST_F(LifecycleTest, FrameOrderOfMoments) {
    auto& o = engine.createObject("a");
    o.addComponent<Tracer>();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"t.create", "t.enable"}));
    g_trace.clear();
    // A frame lasts 1/60 s, so with the default step of 0.02 s the first frame would have no
    // "t.fixed".
    engine.time().fixedDeltaTime = 1.0f / 60.0f; // exactly one physics step per frame
    engine.frame();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"t.start", "t.fixed", "t.update", "t.late"}));
}

// Activity is inherited: the child is never switched off itself, yet its creation waits for the
// parent.
TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeCreation) {
    auto& parent = engine.createObject("p");
    parent.setActive(false);
    auto& child = engine.createObject("c", &parent);
    add(child, "c");
    EXPECT_TRUE(g_trace.empty());
    engine.frame();
    EXPECT_TRUE(g_trace.empty()) << "inactive objects get no moments";
    parent.setActive(true);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.create", "c.enable"}));
    g_trace.clear();
    parent.setActive(false);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.disable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotStartedOrUpdated) {
    auto& o = engine.createObject("a");
    auto& t = add(o, "a");
    // Creation already happened in add(), so disabling now leaves only start and the updates
    // outstanding.
    t.setEnabled(false);
    g_trace.clear();
    engine.runFrames(2);
    EXPECT_TRUE(g_trace.empty());
    t.setEnabled(true);
    engine.frame();
    EXPECT_EQ(g_trace.front(), "a.enable");
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "a.start"), g_trace.end());
}

// "x.start" still arrives although destroy came before the first frame. "x.fixed" is absent
// because one frame of 1/60 s is shorter than the 0.02 s step.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& o = engine.createObject("gone");
    add(o, "x");
    Ref<GameObject> ref(&o);
    engine.destroy(o);
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine.find("gone"), nullptr) << "an object being destroyed is no longer found";
    g_trace.clear();
    engine.frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"x.start", "x.update", "x.late", "x.disable", "x.destroy"}))
        << "the object lives out its frame, then gets its disable and destroy moments";
    g_trace.clear();
    engine.frame();
    EXPECT_TRUE(g_trace.empty());
}

TEST_F(LifecycleTest, FindByTagTypeAndPath) {
    auto& root = engine.createObject("Root");
    auto& child = engine.createObject("Child", &root);
    child.setTag("WALL");
    add(child, "c");
    EXPECT_EQ(engine.find("Root/Child"), &child);
    // A bare name also matches an object below the root.
    EXPECT_EQ(engine.find("Child"), &child);
    EXPECT_EQ(engine.findWithTag("WALL"), &child);
    EXPECT_EQ(engine.findObjectOfType<Tracer>(), child.getComponent<Tracer>());
    EXPECT_EQ(root.getComponentInChildren<Tracer>(), child.getComponent<Tracer>());
    // The search upwards begins at the object itself, so the child finds its own tracer.
    EXPECT_EQ(child.getComponentInParent<Tracer>(), child.getComponent<Tracer>());
    child.setActive(false);
    EXPECT_EQ(engine.findWithTag("WALL"), nullptr);
    EXPECT_EQ(engine.findObjectOfType<Tracer>(), nullptr);
    // Passing true includes inactive objects.
    EXPECT_NE(engine.findObjectOfType<Tracer>(true), nullptr);
}

TEST_F(LifecycleTest, WorldTransformsFollowTheHierarchy) {
    auto& parent = engine.createObject("p");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setAngle(90);
    parent.transform().setLocalScale({2, 2, 1});
    auto& child = engine.createObject("c", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    // Scale, then rotate, then move: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    Vec3 w = child.transform().position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    EXPECT_NEAR(child.transform().angle(), 90, 1e-4);
    // The inverse path: (10, -4) lies (0, -4) from the parent, turning back by 90 degrees gives
    // (-4, 0), and halving gives (-2, 0).
    child.transform().setPosition({10, -4, 0});
    EXPECT_NEAR(child.transform().localPosition().x, -2, 1e-5);
    // Detaching keeps the world placement, so the parent's scale of 2 moves into the child's local
    // scale.
    child.setParent(nullptr);
    EXPECT_NEAR(child.transform().position().y, -4, 1e-5);
    EXPECT_NEAR(child.transform().localScale().x, 2, 1e-5);
}

TEST_F(LifecycleTest, TimeScaleZeroRunsNoPhysicsStepButRealTimeAdvances) {
    auto& o = engine.createObject("a");
    add(o, "a");
    // Uses up the start moment, so the counts below cover steady frames.
    engine.frame();
    engine.setTimeScale(0);
    g_trace.clear();
    double real = engine.time().unscaledTime;
    engine.runFrames(10);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "a.fixed"), 0);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "a.update"), 10);
    EXPECT_NEAR(engine.time().unscaledTime - real, 10.0 / 60.0, 1e-9);
}

TEST_F(LifecycleTest, FixedStepFollowsTheConfiguredStep) {
    auto& o = engine.createObject("a");
    add(o, "a");
    engine.frame();
    g_trace.clear();
    // The earlier frame left 1/60 s over, so 61/60 s are available: 50 whole steps of 0.02 s with
    // a remainder, which keeps the count clear of rounding.
    engine.runFrames(60); // one second of game time at 0.02 s per step
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "a.fixed"), 50);
}

} // namespace
} // namespace wr

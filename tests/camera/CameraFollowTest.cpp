// The follow camera: its offset for the stored size, the smoothing rule with locked axes,
// temporary follows through their phases, camera states and the blend back, and the camera
// zones that jump the rig to a target.
#include "platform/ui/UiFixture.h"

#include "camera/CameraFollow.h"
#include "camera/CameraFollowTarget.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/Collider.h"
#include "platform/settings/NullSettingsStore.h"
#include "run/GameManager.h"
#include "stickman/StickmanPhysicsController.h"

#include <cfloat>

namespace wr::test {
namespace {
using nlohmann::json;

// The frame length these tests count in: 60 frames are one second, so a 0.5 s phase takes 30
// frames. The smoothing test also needs it to work out a single follow step by hand.
constexpr float kDt = 1.0f / 60;

// Compares x and y only. Callers therefore pass 0 as the expected depth although the camera stands
// at z = -10; a test that cares about depth has to check z itself.
void expectNear(Vec3 a, Vec3 b, float eps, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

// Holds one camera and two targets placed far apart, so a follow of the wrong target shows up at
// once in the position. Each test calls make() first, since nothing is loaded in SetUp.
class CameraFollowTest : public UiFixture {
  protected:
    // The store has to be registered before make() loads the camera, because the follow camera
    // reads its size setting at creation. With nothing stored, the default of 10 applies.
    void SetUp() override { engine().addSystem<NullSettingsStore>(); }
    /// A camera at (0, 2, -10) with the follow camera, with or without a rig; a target "A" at
    /// (10, 0) and "B" at (-20, 6).
    void make(bool withRig, json follow = json::object()) {
        // The camera is authored at size 15 while the setting's default is 10. The two differ on
        // purpose: a size of 10 after creation can only come from the setting.
        json comps = {{{"type", "Camera"}, {"orthographicSize", 15}}};
        // The rig is optional because the follow camera switches it off while it drives and on
        // again afterwards. Tests that check this hand-over pass true; the others watch the follow
        // camera alone.
        if (withRig) comps.push_back({{"type", "CameraRig"}, {"horizontalFollowSmoothness", 0}});
        follow["type"] = "CameraFollow";
        follow["cam"] = "Cam";
        follow["states"] = {{{"center", {40, -30, 0}}, {"size", 25}}};
        follow["defaultTransition"] = {{"time", 0.5}};
        comps.push_back(follow);
        loadObjects({{{"name", "Cam"}, {"position", {0, 2, -10}}, {"components", comps}},
                     {{"name", "A"}, {"position", {10, 0}}},
                     {{"name", "B"}, {"position", {-20, 6}}}});
        // Creation and one follow step are already done when make() returns. A test that names a
        // startTarget therefore finds the camera a little way towards it, not at (0, 2).
        runFrames(1);
    }
    CameraFollow& cf() { return component<CameraFollow>("Cam"); }
    Vec3 pos() { return find("Cam").transform().position(); }
    float size() { return component<Camera>("Cam").orthographicSize; }
    // Builds a temporary follow with a fixed offset of (1, 1), so following B at (-20, 6) must end
    // at (-19, 7). The three times are the lengths of the in, follow and out phases in seconds.
    static TempFollowSettings temp(GameObject& t, float size, float in, float follow, float out) {
        TempFollowSettings s;
        s.target.reset(&t);
        s.targetCamSize = size;
        s.offset = {1, 1, 0};
        s.inTransitionTime = in;
        s.followTime = follow;
        s.outTransitionTime = out;
        return s;
    }
};

TEST(CameraFollowOffset, FollowsTheStoredViewSize) {
    // The offset is constant up to size 5 and from size 10 on, and linear in between. Size 7.5 is
    // half-way, which gives x = (0.21 + 5) / 2 = 2.605 and y = (3.24 + 5) / 2 = 4.12.
    struct Case {
        float size;
        Vec3 offset;
    } cases[] = {{3, {0.21f, 3.24f, 0}},
                 {5, {0.21f, 3.24f, 0}},
                 {7.5f, {2.605f, 4.12f, 0}},
                 {10, {5, 5, 0}},
                 {14, {5, 5, 0}}};
    for (const Case& c : cases)
        expectNear(CameraFollow::offsetForSize(c.size), c.offset, 1e-5f, "size");
}

TEST_F(CameraFollowTest, CreationAppliesTheStoredSizeAndItsOffset) {
    make(false);
    EXPECT_FLOAT_EQ(size(), 10) << "\"camera-size\" defaults to 10";
    EXPECT_FLOAT_EQ(cf().startCamSize, 10);
    EXPECT_EQ(cf().followOffset, Vec3(5, 5, 0));
    EXPECT_EQ(cf().startCamPosition, Vec3(0, 2, -10));
    EXPECT_EQ(CameraFollow::instance.get(), &cf());
}

TEST_F(CameraFollowTest, SmoothingStepsTowardsTheGoalWithLockedAxesAndDepth) {
    make(false, {{"lockY", true}, {"startTarget", "A"}});
    Vec3 before = pos(); // one frame already followed
    runFrames(1);
    Vec3 goal(15, 2, -10); // A (10, 0) + (5, 5), height and depth locked
    // One frame covers 7/60 of the remaining distance, about 11.7 %. After 120 more frames less
    // than a millionth of it is left, which is why the later check can ask for 1e-3.
    Vec3 expect = before + (goal - before) * (kDt * 7);
    expectNear(pos(), expect, 1e-4f);
    runFrames(120);
    expectNear(pos(), goal, 1e-3f);
    EXPECT_FLOAT_EQ(pos().z, -10);
    EXPECT_FLOAT_EQ(pos().y, 2) << "never leaves its start height";
}

TEST_F(CameraFollowTest, ATemporaryFollowEasesInFollowsEasesOutAndRestoresTheSize) {
    make(true);
    // The main target is what the camera goes back to once a temporary follow ends, so it is set
    // before the temporary one starts.
    cf().SetCameraTarget(&find("A"));
    CameraRig& rig = component<CameraRig>("Cam");
    // Three phases of 0.5 s take 30 frames each: in until about frame 30, follow until about 60,
    // out until about 90. The frame counts below are chosen to land inside or just past these
    // limits.
    cf().TempFollow(temp(find("B"), 20, 0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(cf().TempCoroutineStoped());
    EXPECT_FALSE(rig.enabled()) << "the rig is held while this camera drives";
    // Had this call been accepted, its zero-length phases would bring the size to 4 and the camera
    // to A, and the checks for 15, 20 and B below would fail.
    cf().TempFollow(temp(find("A"), 4, 0, 0, 0)); // refused: one is under way
    runFrames(15);
    EXPECT_NEAR(size(), 15, 0.7f) << "half-way in: between 10 and 20";
    // This makes 31 frames in all, one past the end of the in phase, so the position and size are
    // at their goal and no longer on the curve.
    runFrames(16);
    expectNear(pos(), {-19, 7, 0}, 1e-3f, "B + (1, 1)");
    EXPECT_FLOAT_EQ(size(), 20);
    // Frame 56 is still inside the follow phase. The size must hold at 20 until the out phase
    // starts.
    runFrames(25);
    EXPECT_FLOAT_EQ(size(), 20) << "the follow phase leaves the size alone";
    // Frame 96 is past the whole follow. The size is compared exactly because the last step has to
    // set startCamSize itself and not a value close to it.
    runFrames(40);
    EXPECT_FLOAT_EQ(size(), 10) << "startCamSize exactly";
    EXPECT_TRUE(cf().TempCoroutineStoped());
    EXPECT_TRUE(rig.enabled());
}

// A phase of length 0 must neither divide by zero nor be skipped: it takes one frame and ends on
// its final value. The target's height with its offset is 7, so a camera still at 2 proves that
// lockY also binds the temporary follow.
TEST_F(CameraFollowTest, ZeroLengthPhasesLastOneFrameAndLockYHoldsInEveryPhase) {
    make(false, {{"lockY", true}});
    cf().SetCameraTarget(&find("A"));
    cf().TempFollow(temp(find("B"), 20, 0, 0, 0));
    runFrames(1);
    EXPECT_FLOAT_EQ(size(), 20) << "the in phase lands on the curve's end";
    EXPECT_FLOAT_EQ(pos().y, 2);
    // The follow and out phases need the remaining frames, so a follow with no length at all is
    // over within four frames.
    runFrames(3);
    EXPECT_TRUE(cf().TempCoroutineStoped());
    EXPECT_FLOAT_EQ(size(), 10);
    EXPECT_FLOAT_EQ(pos().y, 2);
}

// The limb follow has no end of its own, so whoever starts it must call StopTempFollow before
// another temporary follow can begin. A death close-up requested in the meantime is dropped, not
// queued.
TEST_F(CameraFollowTest, ALimbFollowLastsUntilStoppedAndKeepsADeathCloseUpOut) {
    make(false);
    cf().SetCameraTarget(&find("A"));
    cf().AfterEnterZoneFollow(find("B"));
    EXPECT_EQ(cf().currentRunningSettings.followTime, FLT_MAX);
    // The preset's 15 is against "camera-size" 10; runs play at "SizeCamera" 15.
    EXPECT_FLOAT_EQ(cf().currentRunningSettings.targetCamSize, 22.5f);
    runFrames(600);
    EXPECT_FALSE(cf().TempCoroutineStoped()) << "the zone follow never ends by itself";
    EXPECT_FLOAT_EQ(size(), 22.5f);
    // Stopping cuts the follow off without its out phase. Unlike a follow that runs to its end, it
    // does not bring back startCamSize, so the view stays at 22.5.
    cf().StopTempFollow();
    EXPECT_TRUE(cf().TempCoroutineStoped());
    EXPECT_FLOAT_EQ(size(), 22.5f) << "stopping leaves the temporary size";
    cf().TempFollowPlayerOnEnter(find("B"));
    EXPECT_FLOAT_EQ(cf().currentRunningSettings.followTime, 100000);
    runFrames(2);
    GameObject& rider = engine().createObject("Rider");
    cf().TempFollowPlayerDeath(rider.addComponent<StickmanPhysicsController>());
    EXPECT_EQ(cf().currentRunningSettings.target.get(), &find("B")) << "refused";
    // With the earlier follow stopped, the same request now goes through. The close-up's size is
    // scaled like the limb follow's: 4 * 15 / 10 = 6.
    cf().StopTempFollow();
    cf().TempFollowPlayerDeath(*rider.getComponent<StickmanPhysicsController>());
    EXPECT_EQ(cf().currentRunningSettings.target.get(), &rider);
    EXPECT_FLOAT_EQ(cf().currentRunningSettings.targetCamSize, 6) << "4 against 10, at 15";
    EXPECT_TRUE(cf().currentRunningSettings.unscaledTime) << "its pace holds in slow motion";
}

TEST_F(CameraFollowTest, StatesBlendInHoldAndBlendBackToTheFollow) {
    make(true);
    cf().SetCameraTarget(&find("A"));
    CameraRig& rig = component<CameraRig>("Cam");
    // make() defines a single state, so 0 is the only valid index. Any other must leave the camera
    // following as before.
    cf().SetCameraState(5); // out of range: nothing
    EXPECT_FALSE(cf().currentState.has_value());
    cf().SetCameraState(0);
    EXPECT_TRUE(cf().isLerpingCameraState);
    // The size on entry is kept because the state changes it to 25, and the way back needs the old
    // value as its goal.
    EXPECT_FLOAT_EQ(cf().lastFollowInfo.cameraSize, 10);
    EXPECT_FALSE(cf().ReturnFromCameraState()) << "refused during the blend";
    // The default transition takes 0.5 s, or 30 frames. One more frame makes sure the blend is
    // over and ReturnFromCameraState is no longer refused.
    runFrames(31);
    expectNear(pos(), {40, -30, 0}, 1e-4f);
    EXPECT_FLOAT_EQ(size(), 25);
    EXPECT_FALSE(cf().isLerpingCameraState);
    runFrames(60);
    expectNear(pos(), {40, -30, 0}, 1e-4f, "held: neither the rig nor the frame rule moves it");
    EXPECT_FALSE(rig.enabled());
    cf().TempFollow(temp(find("B"), 4, 0, 0, 0));
    EXPECT_TRUE(cf().TempCoroutineStoped()) << "no temporary follow in a state";
    // Leaving clears currentState at once, but the camera still needs the length of a transition
    // to get back. The rig is checked only after that blend.
    EXPECT_TRUE(cf().ReturnFromCameraState());
    EXPECT_FALSE(cf().currentState.has_value());
    runFrames(31);
    expectNear(pos(), {15, 5, 0}, 1e-3f, "A + (5, 5)");
    EXPECT_FLOAT_EQ(size(), 10) << "the size it had when the state was entered";
    EXPECT_TRUE(rig.enabled());
}

TEST_F(CameraFollowTest, DefaultFollowsPlayInOrderOnTheMainTarget) {
    make(false);
    cf().SetCameraTarget(&find("A"));
    cf().defaultTempFollows.push_back(temp(find("B"), 18, 0.1f, 0.1f, 0.1f));
    // The built-in look ahead goes to the front of the list, ahead of the entry pushed before it,
    // so it is the first to play when the run starts.
    cf().AddDefaultTempCameraFollow();
    ASSERT_EQ(cf().defaultTempFollows.size(), 2u);
    EXPECT_FLOAT_EQ(cf().defaultTempFollows[0].targetCamSize, 15) << "10 against 10, at 15";
    EXPECT_EQ(cf().defaultTempFollows[0].offset, Vec3(5.73f, 0, 0));
    cf().OnStartRunning();
    EXPECT_EQ(cf().currentRunningSettings.target.get(), &find("A"));
    // Five seconds are enough for the look ahead to finish and the 0.3 s follow to start. That
    // entry was built with B as its target, yet it must play on A, since default follows take the
    // main target.
    runFrames(60 * 5);
    EXPECT_EQ(cf().currentRunningSettings.targetCamSize, 18) << "the second one ran";
    EXPECT_EQ(cf().currentRunningSettings.target.get(), &find("A")) << "on the main target";
    runFrames(60);
    EXPECT_TRUE(cf().TempCoroutineStoped());
}

// Zones are tested by calling onTriggerBegin directly with a collider, so no body has to move or
// overlap. The limb is on the layer the zones accept and the crate is not.
class CameraZoneTest : public UiFixture {
  protected:
    void SetUp() override {
        engine().addSystem<NullSettingsStore>();
        // Lays is a bit mask, not a layer number: layer 9 is accepted through the bit 1 << 9 =
        // 512.
        constexpr int kRiderLayer = 9;
        loadObjects(
            {{{"name", "Cam"},
              {"components",
               {{{"type", "Camera"}, {"orthographicSize", 15}},
                {{"type", "CameraRig"}, {"targets", {{{"target", "Rider"}}}}}}}},
             {{"name", "Rider"}, {"position", {0, 0}}},
             {{"name", "Limb"},
              {"layer", kRiderLayer},
              {"components", {{{"type", "CircleCollider2D"}}}}},
             {{"name", "Crate"}, {"components", {{{"type", "CircleCollider2D"}}}}},
             {{"name", "Bombs"}, {"position", {60, -40}}},
             {{"name", "Zone"},
              {"components",
               {{{"type", "CameraFollowTarget"},
                 {"Target", "Bombs"},
                 {"Lays", 1 << kRiderLayer},
                 {"timeFollow", 1}}}}},
             {{"name", "Empty Zone"},
              {"components", {{{"type", "CameraFollowTarget"}, {"Lays", 1 << kRiderLayer}}}}}});
        runFrames(1);
    }
    CameraFollowTarget& zone(const char* n) { return component<CameraFollowTarget>(n); }
    CameraRig& rig() { return component<CameraRig>("Cam"); }
    Collider& collider(const char* n) { return *find(n).getComponent<Collider>(); }
};

TEST_F(CameraZoneTest, TheRiderEnteringJumpsTheRigToTheTargetAndZoomsOut) {
    zone("Zone").onTriggerBegin(collider("Crate"));
    EXPECT_FALSE(zone("Zone").isFollowed) << "not a layer of Lays";
    zone("Zone").onTriggerBegin(collider("Limb"));
    EXPECT_TRUE(zone("Zone").isFollowed);
    EXPECT_TRUE(rig().hasCameraTarget(find("Bombs")));
    EXPECT_GT(find("Cam").transform().position().x, 20) << "jumped towards the target";
    runFrames(60);
    // A quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way at half time. The view
    // grows from 15 to twice that, so it stands at 26.25 here.
    EXPECT_NEAR(rig().viewSize(), 15 + 15 * 0.75f, 0.1f) << "half-way through 2 s, ease-out";
    runFrames(61);
    EXPECT_FLOAT_EQ(rig().viewSize(), 30);
    EXPECT_TRUE(rig().hasCameraTarget(find("Bombs"))) << "kept without a run controller's player";
}

TEST_F(CameraZoneTest, AZoneActsOnceEvenWithoutATarget) {
    zone("Empty Zone").onTriggerBegin(collider("Limb"));
    // The entry is used up even though there is nothing to show, and the rig is left as it was,
    // with no zoom started.
    EXPECT_TRUE(zone("Empty Zone").isFollowed);
    EXPECT_FLOAT_EQ(rig().viewSize(), 15);
    EXPECT_FALSE(rig().isChangingViewSize());
    Vec3 before = find("Cam").transform().position();
    zone("Zone").onTriggerBegin(collider("Limb"));
    runFrames(1);
    Vec3 jumped = find("Cam").transform().position();
    EXPECT_NE(jumped, before);
    zone("Zone").isFollowed = true;
    // The rig is moved away from the target first. Otherwise a second jump would end where the
    // camera already is and go unnoticed.
    rig().moveInstantly({0, 0});
    zone("Zone").onTriggerBegin(collider("Limb"));
    EXPECT_EQ(find("Cam").transform().position().xy(), (Vec2{0, 0})) << "a second entry: nothing";
}

TEST_F(CameraZoneTest, TheTargetIsLetGoAfterTimeFollowWhenTheRunHasAPlayer) {
    GameObject& gmObject = engine().createObject("GameManager");
    GameManager& gm = gmObject.addComponent<GameManager>();
    // The release depends on this player: without one, the zone's target stays on the rig, as the
    // zoom test above shows.
    gm.Player.reset(&find("Rider"));
    zone("Zone").onTriggerBegin(collider("Limb"));
    runFrames(50);
    EXPECT_TRUE(rig().hasCameraTarget(find("Bombs")));
    // Together with the first 50 frames this is 225 frames, or 3.75 s, a little past the 3.5 s
    // that the wait and the blend take. The target is checked as gone only after its weight has
    // run out.
    runFrames(20 + 150 + 5); // after 1 s the weight blends to 0 over 2.5 s
    EXPECT_FALSE(rig().hasCameraTarget(find("Bombs")));
}

} // namespace
} // namespace wr::test

// The camera rig: view-size eases, follow targets with blends, instant moves, cinematics.
#include "platform/ui/UiFixture.h"

#include "platform/camera/CameraCinematic.h"
#include "platform/camera/CameraRig.h"
#include "platform/render/Camera.h"

namespace wr::test {

// Gives each test one object that holds both the camera and the rig. Follow smoothness is 0 on
// both axes, so the camera reaches its goal within a frame and positions can be compared directly;
// a test that wants smoothing sets it itself.
class CameraRigTest : public UiFixture {
  protected:
    void SetUp() override {
        loadObjects({{"name", "Main Camera"},
                     {"components",
                      {{{"type", "Camera"}, {"orthographicSize", 10}},
                       {{"type", "CameraRig"},
                        {"horizontalFollowSmoothness", 0},
                        {"verticalFollowSmoothness", 0}}}}});
        // Runs one frame so that the loaded components are up and running before a test uses them.
        runFrames(1);
    }
    CameraRig& rig() { return component<CameraRig>("Main Camera"); }
    Camera& cam() { return component<Camera>("Main Camera"); }
    Vec2 camPos() { return find("Main Camera").transform().position().xy(); }
    GameObject& at(const char* name, Vec2 p) {
        GameObject& o = engine().createObject(name);
        o.transform().setPosition(p);
        return o;
    }
};

TEST_F(CameraRigTest, ViewSizeEasesOverItsDurationInRealTime) {
    struct Case {
        EaseType ease;
        float timeScale;
        float quarter, middle; // expected sizes going from 10 to 20 over 1 s
    };
    // From 10 to 20 in 1 s, the quarter mark tells the curves apart. Ease in gives 0.25 * 0.25 =
    // 0.0625, so 10.625; ease out gives 1 - 0.75 * 0.75 = 0.4375, so 14.375. The last two rows
    // slow or stop game time and expect the linear values unchanged.
    const Case cases[] = {
        {EaseType::Linear, 1, 12.5f, 15},       {EaseType::EaseIn, 1, 10.625f, 12.5f},
        {EaseType::EaseOut, 1, 14.375f, 17.5f}, {EaseType::EaseInOut, 1, 11.25f, 15},
        {EaseType::Linear, 0.02f, 12.5f, 15},   {EaseType::Linear, 0, 12.5f, 15},
    };
    for (auto& c : cases) {
        // Each case has to start from 10 again, since the one before it left the camera at 20.
        cam().orthographicSize = 10;
        engine().setTimeScale(c.timeScale);
        rig().setViewSize(20, 1, c.ease);
        runFrames(15);
        EXPECT_NEAR(cam().orthographicSize, c.quarter, 1e-3f) << static_cast<int>(c.ease);
        runFrames(15);
        EXPECT_NEAR(cam().orthographicSize, c.middle, 1e-3f) << static_cast<int>(c.ease);
        EXPECT_TRUE(rig().isChangingViewSize());
        // 15 + 15 + 31 is 61 frames, one more than the second needs, so rounding in the summed
        // frame times cannot leave the ease unfinished.
        runFrames(31);
        EXPECT_FLOAT_EQ(cam().orthographicSize, 20);
        EXPECT_FALSE(rig().isChangingViewSize());
    }
    rig().setViewSize(7); // no duration: at once, within the call
    EXPECT_FLOAT_EQ(cam().orthographicSize, 7);
}

TEST_F(CameraRigTest, AnEaseAskedForWhileTheRigIsOffStartsWhereTheCameraIsWhenItIsBackOn) {
    rig().setEnabled(false);
    rig().setViewSize(20, 1, EaseType::Linear); // asked at size 10
    cam().orthographicSize = 6;                 // someone else drove the camera meanwhile
    runFrames(30);
    EXPECT_FLOAT_EQ(cam().orthographicSize, 6) << "an idle rig does not size the camera";
    rig().setEnabled(true);
    runFrames(1);
    // The ease takes its start size on the first frame the rig is on: 6, not the 10 from the time
    // of the call. One frame then covers 1/60 of the 14 units to 20.
    EXPECT_NEAR(cam().orthographicSize, 6 + 14.0f / 60, 1e-3f) << "no jump back to 10";
    runFrames(59);
    EXPECT_FLOAT_EQ(cam().orthographicSize, 20);
}

TEST_F(CameraRigTest, TargetsBlendInAndOutByWeight) {
    GameObject& a = at("A", {10, 0});
    GameObject& b = at("B", {0, 10});
    rig().overallOffset = {1, 2};
    rig().addCameraTarget(a);
    runFrames(1);
    EXPECT_NEAR(camPos().x, 11, 1e-4f);
    EXPECT_NEAR(camPos().y, 2, 1e-4f);

    rig().addCameraTarget(b, 1, 1, 1.0f); // B's weight ramps to 1 over a second
    runFrames(30);
    // After half a second B weighs 0.5 against 1 for A. The average is (10 * 1 + 0 * 0.5) / 1.5
    // across and (0 * 1 + 10 * 0.5) / 1.5 up, and the overall offset is added afterwards.
    EXPECT_NEAR(camPos().x, 10 / 1.5f + 1, 1e-2f);
    EXPECT_NEAR(camPos().y, 5 / 1.5f + 2, 1e-2f);
    runFrames(31);
    EXPECT_NEAR(camPos().x, 6, 1e-4f);
    EXPECT_NEAR(camPos().y, 7, 1e-4f);

    rig().removeCameraTarget(a, 1.0f);
    runFrames(30);
    // A target on its way out still counts as one until its weight reaches 0; here A is at half
    // weight.
    EXPECT_TRUE(rig().hasCameraTarget(a));
    EXPECT_NEAR(camPos().x, 5 / 1.5f + 1, 1e-2f);
    runFrames(31);
    EXPECT_FALSE(rig().hasCameraTarget(a));
    EXPECT_NEAR(camPos().x, 1, 1e-4f);
    EXPECT_NEAR(camPos().y, 12, 1e-4f);

    // A target without horizontal influence moves the camera only vertically.
    rig().addCameraTarget(at("C", {50, 20}), 0, 1);
    runFrames(1);
    // Weights are kept for each axis: C adds nothing to x, which stays at B's 0 + 1, while y is
    // the average of 10 and 20 plus 2.
    EXPECT_NEAR(camPos().x, 1, 1e-4f);
    EXPECT_NEAR(camPos().y, 17, 1e-4f);
}

TEST_F(CameraRigTest, InstantMoveThenOneSmoothedStep) {
    rig().horizontalFollowSmoothness = 0.5f;
    rig().addCameraTarget(at("T", {10, 0}));
    rig().moveInstantly({-4, 3});
    EXPECT_EQ(camPos(), (Vec2{-4, 3}));
    // Calls the step directly with 0.25 s, so no engine frame adds a step of its own. With
    // smoothness 0.5 the rig covers 1 - exp(-0.25 / 0.5), about 39 percent, of the 14 units from
    // -4 to 10.
    rig().move(0.25f);
    EXPECT_NEAR(camPos().x, -4 + 14 * (1 - std::exp(-0.5f)), 1e-4f);
    EXPECT_NEAR(camPos().y, 0, 1e-4f); // vertical smoothness 0 snaps
}

TEST_F(CameraRigTest, CinematicPlaysItsFramingsThenHandsBack) {
    loadObjects({{"name", "Tour"},
                 {"components",
                  {{{"type", "CameraCinematic"},
                    {"endDuration", 0.5},
                    {"framings",
                     {{{"position", {10, 0}},
                       {"viewSize", 3},
                       {"moveDuration", 0.5},
                       {"holdDuration", 0.5}},
                      {{"target", "Tour/Spot"},
                       {"position", {0, 5}},
                       {"viewSize", 8},
                       {"moveDuration", 0.5},
                       {"holdDuration", 0.5},
                       {"ease", "Linear"}}}}}}},
                 {"children", {{{"name", "Spot"}, {"position", {20, 0}}}}}});
    auto& tour = component<CameraCinematic>("Tour");
    EXPECT_FALSE(tour.isPlaying());
    tour.play();
    EXPECT_TRUE(tour.isPlaying());
    struct Sample {
        int frames;
        Vec2 position;
        float size;
        bool playing;
    };
    // Frame counts add up from row to row at 60 a second. Each framing takes 30 frames to move and
    // 30 to hold, so frame 45 lies in the first hold and 105 in the second. The return runs from
    // 120 to 150: 144 is still under way and 156 is past it.
    const Sample samples[] = {
        {45, {10, 0}, 3, true},  // holding the first framing
        {60, {20, 5}, 8, true},  // holding the second one (the target plus its offset)
        {39, {0, 0}, 10, true},  // returning: not there yet
        {12, {0, 0}, 10, false}, // back where it started, at the size it had
    };
    for (auto& s : samples) {
        runFrames(s.frames);
        EXPECT_EQ(tour.isPlaying(), s.playing) << "after " << s.frames;
        // The camera is in the middle of an ease here, so its place is not compared. The row is
        // recognised by its 39 frames, a number no other row may use.
        if (s.playing && s.frames == 39) continue;
        EXPECT_NEAR(camPos().x, s.position.x, 1e-3f);
        EXPECT_NEAR(camPos().y, s.position.y, 1e-3f);
        EXPECT_NEAR(cam().orthographicSize, s.size, 1e-3f);
    }

    tour.play();
    // 20 frames end inside the first 30 frame move, so the stop catches the camera between two
    // places.
    runFrames(20);
    tour.stop();
    EXPECT_FALSE(tour.isPlaying());
    Vec2 stopped = camPos();
    runFrames(5); // no targets: the rig leaves the camera where the sequence stopped
    EXPECT_EQ(camPos(), stopped);
}

} // namespace wr::test

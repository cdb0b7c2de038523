// The level's cinematic preview: played once per map after its wait, with the driving
// controls hidden and a skip button; the seen flag is stored when the wait starts; a skip
// during the wait or the tour hands the screen back; free-trial runs play it every time.
#include "ui/LevelUiFixture.h"

#include "camera/CameraCenimaticController.h"
#include "economy/LogicManager.h"
#include "economy/StorageLocal.h"
#include "platform/camera/CameraRig.h"

namespace wr::test {
namespace {

// A tour of one framing: 0.5 s there, 0.5 s held, 0.5 s back (1.5 s in all).
constexpr const char* kTour = R"([
    {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "orthographicSize": 15}, {"type": "CameraRig"},
        {"type": "CameraCinematic", "endDuration": 0.5, "framings": [
            {"position": [40, -20], "viewSize": 25, "moveDuration": 0.5, "holdDuration": 0.5}]}]},
    {"name": "Preview", "components": [{"type": "CameraCenimaticController"}]}])";

// Opens the level with the small tour above and reads its state through the names of the objects
// on screen.
class CinematicPreviewTest : public LevelUiFixture {
  protected:
    void open() { openLevel("LV0", kTour); }
    CameraCenimaticController& preview() {
        return *engine().find("Preview")->getComponent<CameraCenimaticController>();
    }
    // A preview that holds no cinematic counts as not touring, so the tests can ask at any moment
    // after opening.
    bool touring() { return preview().ProCamCine && preview().ProCamCine->isPlaying(); }
    bool seenFlag() {
        return StorageLocal::instance()->GetCameraCinematicMap(engine().buildIndexOf("LV0"));
    }
    // True when both controls show. A false result therefore means that at least one of them is
    // hidden.
    bool drivingControls() { return shown("botomButton") && shown("OptionSlash"); }
};

// The tour runs from about 2 s to 3.5 s. The readings fall at 1.9 s (waiting), 2.05 s (just
// begun), 2.75 s (inside the hold, which lasts from 2.5 to 3 s) and 3.75 s (over).
TEST_F(CinematicPreviewTest, FirstOpeningToursAfterTheWaitAndStoresTheFlagAtItsStart) {
    open();
    EXPECT_TRUE(seenFlag()) << "stored when the wait starts";
    EXPECT_FALSE(drivingControls());
    EXPECT_FALSE(shown("BtnSkip"));
    runSeconds(1.9);
    EXPECT_FALSE(touring()) << "2 s of waiting first";
    runSeconds(0.15);
    EXPECT_TRUE(touring());
    EXPECT_TRUE(shown("BtnSkip"));
    EXPECT_FALSE(drivingControls());
    runSeconds(0.7);
    Vec3 cam = engine().find("Main Camera")->transform().position();
    EXPECT_NEAR(cam.x, 40, 0.5f) << "holding the framing";
    runSeconds(1.0);
    EXPECT_FALSE(touring());
    EXPECT_TRUE(preview().isCheck);
    EXPECT_TRUE(drivingControls()) << "handed back at the end";
    runSeconds(0.5);
    EXPECT_FALSE(shown("BtnSkip")) << "faded out";
}

TEST_F(CinematicPreviewTest, ASecondOpeningStartsAtOnceWithTheControls) {
    // The flag has to be set before the level opens, as the preview decides by it at the start.
    StorageLocal::instance()->SetCameraCinematicMap(engine().buildIndexOf("LV0"), true);
    open();
    EXPECT_TRUE(drivingControls());
    // Longer than the 2 s wait, so a tour wrongly scheduled would have begun by now.
    runSeconds(3);
    EXPECT_FALSE(preview().isNeverPlay) << "never played";
    EXPECT_FALSE(shown("BtnSkip"));
    EXPECT_FLOAT_EQ(engine().findObjectOfType<CameraRig>()->viewSize(),
                    StorageLocal::instance()->SizeCamera());
}

TEST_F(CinematicPreviewTest, SkipDuringTheTourStopsItAndHandsTheScreenBack) {
    open();
    // 0.3 s into the first move, so the camera is on its way to size 25. The size check at the end
    // thus shows that the skip puts the stored size back.
    runSeconds(2.3);
    ASSERT_TRUE(touring());
    ASSERT_TRUE(click("BtnSkip"));
    runSeconds(0.05);
    EXPECT_FALSE(touring());
    EXPECT_TRUE(preview().issKiped);
    EXPECT_TRUE(drivingControls());
    EXPECT_FLOAT_EQ(engine().findObjectOfType<CameraRig>()->viewSize(),
                    StorageLocal::instance()->SizeCamera());
}

TEST_F(CinematicPreviewTest, ASkipAskedBeforeTheTourWasSeenPlayingWaitsForIt) {
    open();
    runSeconds(1.99); // the tour starts in the next frame's wait step
    // Asked in the last moments of the wait, just before the frame that starts the tour. That
    // frame has to see the tour playing before the skip can stop it, so the skip takes effect one
    // frame later.
    preview().setSkip(true);
    engine().frame();
    EXPECT_TRUE(touring()) << "started and seen playing; the skip waits for that frame";
    EXPECT_FALSE(preview().issKiped);
    engine().frame();
    EXPECT_FALSE(touring());
    EXPECT_TRUE(preview().issKiped);
}

TEST_F(CinematicPreviewTest, TrialRunsShowSkipFromTheStartPlayEveryTimeAndSkipInTheWait) {
    LogicManager::instance()->setIsFreeTrial(true);
    // The second opening shows that the first left no mark which would keep the preview from
    // coming back.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        open();
        EXPECT_FALSE(seenFlag()) << "a trial never stores the flag";
        runSeconds(0.5);
        EXPECT_TRUE(shown("BtnSkip")) << "offered during the wait";
        EXPECT_FALSE(drivingControls());
        ASSERT_TRUE(click("BtnSkip"));
        // Past the end of the wait, so a tour that the skip had failed to cancel would have
        // played.
        runSeconds(3);
        EXPECT_FALSE(preview().isNeverPlay) << "cancelled before it played";
        EXPECT_TRUE(drivingControls());
        // A new engine stands for the next launch, and the trial mark has to be set again on it.
        makeEngine();
        LogicManager::instance()->setIsFreeTrial(true);
    }
}

TEST_F(CinematicPreviewTest, TheSkipEventMarksThePreviewSkipped) {
    open();
    // The event records the wish at once, while marking the preview as skipped and showing the
    // controls again is left to the next frame. No time has passed since opening, so this skip
    // falls in the wait.
    PostEvent(nullptr, EventID::OnSkipPreviewEvent);
    EXPECT_TRUE(preview().GetSkip());
    engine().frame();
    EXPECT_TRUE(preview().issKiped);
    EXPECT_TRUE(drivingControls());
}

} // namespace
} // namespace wr::test

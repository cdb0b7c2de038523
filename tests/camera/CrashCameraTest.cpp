// The crash as the camera shows it, through the game's own loop on LV0: the run start plays the
// follow camera's look ahead; every 0.1 s of the wall hit's slow motion the rider fills at least
// 15 % of the view's height, framed around his hardest-hit part; the view size never jumps from
// one frame to the next; in flight the rider stays at least 40 pixels tall at 720p.
#include "camera/CameraFollow.h"
#include "camera/RiderFraming.h"
#include "platform/render/Camera.h"
#include "race/SlowmotionManager.h"
#include "run/GameManager.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPhysicsController.h"
#include "stickman/StickmanPlayer.h"
#include "support/LevelRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wr {
namespace {

constexpr long kFrameLimit = 60 * 20;
constexpr double kShotEvery = 0.1; // real seconds
constexpr float kSlowMotionShare = 0.15f;
constexpr float kFlightPixels = 40, kScreenPixels = 720;
constexpr float kLargestSizeStep = 0.35f; // share of the view size per frame

bool slowMotion() {
    auto* s = SlowmotionManager::InstanceIfExist();
    return s && s->isRunning();
}

/// The rider's box lies inside the camera's view (the screen's width at 16:9).
bool insideView(const RiderFraming::Box& box, const Camera& cam) {
    Vec2 c = cam.transform().position().xy();
    float h = cam.orthographicSize, w = h * 16 / 9;
    return box.min.x >= c.x - w && box.max.x <= c.x + w && box.min.y >= c.y - h &&
           box.max.y <= c.y + h;
}

class CrashCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::resetRunCounters();
        session_ = std::make_unique<GameSession>(test::gasHeldOptions(0, dir_));
        ASSERT_TRUE(session_->start());
        test::makeMapCurrent(0);
    }
    void frame() { session_->run(1, false); }
    GameManager& gm() { return *GameManager::_instance.get(); }
    GameObject& rider() { return *gm().Player; }
    Camera& cam() { return *Camera::main(); }
    double realTime() { return session_->engine().time().unscaledTime; }

    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(CrashCameraTest, TheSlowMotionIsCloseAndTheFlightLargeWithoutAJumpInTheZoom) {
    bool sawRunStartFollow = false, sawSlowMotion = false, landed = false;
    double slowStart = -1, nextShot = 0;
    int shots = 0, flightFrames = 0;
    frame(); // the scene's first frame sets the run's view size
    float lastSize = cam().orthographicSize;
    for (long f = 1; f < kFrameLimit && !landed; ++f) {
        frame();
        ASSERT_TRUE(CameraFollow::instance);
        CameraFollow& follow = *CameraFollow::instance;
        float size = cam().orthographicSize;
        EXPECT_LE(std::fabs(size - lastSize), kLargestSizeStep * lastSize)
            << "the zoom jumped from " << lastSize << " to " << size << " at frame " << f;
        lastSize = size;
        if (!sawSlowMotion && gm().gameState() == GameState::gameplay)
            sawRunStartFollow = sawRunStartFollow || !follow.TempCoroutineStoped();
        RiderFraming::Box box = RiderFraming::bounds(rider());
        if (slowMotion()) {
            if (!sawSlowMotion) {
                sawSlowMotion = true;
                slowStart = realTime();
                nextShot = slowStart + kShotEvery;
            }
            if (realTime() + 1e-9 < nextShot) continue;
            nextShot += kShotEvery;
            ++shots;
            float share = box.height() / (2 * size);
            EXPECT_GE(share, kSlowMotionShare)
                << "at " << realTime() - slowStart << " s of the slow motion, size " << size;
            EXPECT_TRUE(insideView(box, cam())) << realTime() - slowStart << " s";
            GameObject* framed = follow.currentRunningSettings.target.get();
            ASSERT_TRUE(framed);
            EXPECT_TRUE(framed->getComponent<StickmanPhysicsController>())
                << "a part of the rider is framed, not " << framed->name();
            continue;
        }
        if (!sawSlowMotion) continue;
        landed = gm()._StickmanPlayer->isGrounded;
        if (landed) break;
        ++flightFrames;
        float pixels = box.height() * kScreenPixels / (2 * size);
        EXPECT_GE(pixels, kFlightPixels) << "in flight at frame " << f << ", size " << size;
    }
    EXPECT_TRUE(sawRunStartFollow) << "the run start plays the follow camera's look ahead";
    ASSERT_TRUE(sawSlowMotion);
    EXPECT_GE(shots, 10) << "the wall hit's slow motion lasts well over a second";
    EXPECT_GT(flightFrames, 120) << "the rider flies for seconds";
    EXPECT_TRUE(landed);
}

} // namespace
} // namespace wr

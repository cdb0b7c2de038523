// The aim's arc, through the game's own loop on LV0: aiming while the vehicle drives into the
// wall shows the arc, and the rider thrown out by the wall hit follows it for the first half
// second of his flight; the arc's path is the throw-out push's numbers under gravity.
#include "world/AimArc.h"
#include "core/EventDispatcher.h"
#include "run/GameManager.h"
#include "stickman/PlayerController.h"
#include "support/LevelRun.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFrameLimit = 60 * 20;
constexpr float kFlightSeconds = 0.5f; // of game time
constexpr float kLargestMiss = 0.5f;   // world units

TEST(AimArcPath, IsTheThrowUnderGravity) {
    const Vec2 start{1, 2}, v{10, 5}, g{0, -9.81f};
    struct Case {
        float t;
        Vec2 at;
    } cases[] = {{0, {1, 2}}, {0.5f, {6, 3.27375f}}, {1, {11, 2.095f}}};
    for (const Case& c : cases) {
        Vec2 p = AimArc::PointAt(start, v, g, c.t);
        EXPECT_NEAR(p.x, c.at.x, 1e-4f) << c.t;
        EXPECT_NEAR(p.y, c.at.y, 1e-4f) << c.t;
    }
}

class AimArcRunTest : public ::testing::Test {
  protected:
    /// LV0 with the gas held from 0.5 s and the aim held from `aimFrom` s.
    void launch(const char* aimFrom) {
        test::resetRunCounters();
        LaunchOptions o = test::gasHeldOptions(0, dir_);
        o.inputScript =
            dir_.write("aim.txt", std::string("0.5 press gas\n") + aimFrom + " press Direc\n")
                .string();
        session_ = std::make_unique<GameSession>(o);
        ASSERT_TRUE(session_->start());
        test::makeMapCurrent(0);
    }
    long wallHits() const {
        return EventDispatcher::postCounts()[static_cast<int>(EventID::OnCarCollisionWall)];
    }

    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(AimArcRunTest, TheThrownRiderFollowsTheArcShownWhileAiming) {
    launch("1.6");
    AimArc* arc = nullptr;
    Vec2 shownVelocity;
    std::vector<Vec2> shown;
    long f = 0;
    for (; f < kFrameLimit && wallHits() == 0; ++f) {
        // The arc as the last frame before the hit draws it.
        if (arc && arc->isActiveAndEnabled()) {
            shownVelocity = arc->throwVelocity();
            shown = arc->points();
        }
        session_->run(1, false);
        if (!arc) arc = session_->engine().findObjectOfType<AimArc>(true);
    }
    ASSERT_TRUE(arc) << "the aiming arrow carries the arc";
    ASSERT_FALSE(shown.empty()) << "the arc shows while aiming";
    ASSERT_GT(shownVelocity.length(), 1) << "a throw worth the name";
    PlayerController& rider = *GameManager::_instance->_PlayerCtrl;
    ASSERT_TRUE(rider.isJumped) << "the wall hit threw the rider";
    // From the first frame of the flight, the path the arc's numbers give.
    // Physics time: positions change only at physics steps.
    auto riderAt = [&rider] { return rider.transform().position().xy(); };
    const Vec2 start = riderAt(), g = rider.FallAcceleration();
    const double t0 = session_->engine().time().fixedTime;
    float worst = 0;
    for (; f < kFrameLimit; ++f) {
        session_->run(1, false);
        float t = static_cast<float>(session_->engine().time().fixedTime - t0);
        if (t > kFlightSeconds) break;
        Vec2 expect = AimArc::PointAt(start, shownVelocity, g, t);
        worst = std::max(worst, (riderAt() - expect).length());
    }
    EXPECT_LE(worst, kLargestMiss) << "throw speed " << shownVelocity.x << ", " << shownVelocity.y;
}

} // namespace
} // namespace wr

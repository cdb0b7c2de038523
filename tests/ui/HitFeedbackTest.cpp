// The crash's hit feedback through the game's own loop on LV0: a "FRACTURE" label for every
// fracture and damage numbers at the other hard hits, blood at the fractures that stays on the
// ground for the run, and a short screen shake at the wall hit unless motion is reduced.
#include "core/EventDispatcher.h"
#include "economy/SettingsKeys.h"
#include "effects/BloodDecals.h"
#include "platform/render/Camera.h"
#include "race/RaceStatsManager.h"
#include "run/GameManager.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"
#include "support/LevelRun.h"
#include "ui/UIHitLabels.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFrameLimit = 60 * 40;

TEST(HitFeedback, BloodGrowsWithTheHitBetweenItsBounds) {
    struct Case {
        float damage, scale;
    } cases[] = {{100, 0.6f}, {150, 0.6f}, {250, 1}, {375, 1.5f}, {500, 2}, {2000, 2}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(StickmanPlayer::BloodScale(c.damage), c.scale) << c.damage;
    EXPECT_EQ(UIHitLabels::DamageText(248.6f), "249");
}

class HitFeedbackRunTest : public ::testing::Test {
  protected:
    void launch(bool reduceMotion) {
        test::resetRunCounters();
        session_ = std::make_unique<GameSession>(test::gasHeldOptions(0, dir_));
        ASSERT_TRUE(session_->start());
        test::makeMapCurrent(0);
        Keys::reduce_motion.set(reduceMotion ? 1 : 0);
    }
    long wallHits() const {
        return EventDispatcher::postCounts()[static_cast<int>(EventID::OnCarCollisionWall)];
    }
    /// Frames up to the wall hit; then whether the picture shook within a few frames.
    bool shookAtTheWallHit() {
        for (long f = 0; f < kFrameLimit && wallHits() == 0; ++f)
            session_->run(1, false);
        bool shook = false;
        for (int f = 0; f < 5; ++f) {
            session_->run(1, false);
            Camera* cam = Camera::main();
            shook = shook || (cam && cam->shakeOffset().length() > 0.01f);
        }
        return shook;
    }

    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(HitFeedbackRunTest, EveryFractureIsLabelledAndTheBloodStaysOnTheGround) {
    launch(false);
    EXPECT_TRUE(shookAtTheWallHit()) << "the wall hit shakes the picture";
    size_t decalsAtLanding = 0;
    for (long f = 0; f < kFrameLimit && !RunSignal::hasEnded(); ++f) {
        session_->run(1, true);
        if (decalsAtLanding == 0 && GameManager::_instance->_StickmanPlayer->isGrounded)
            decalsAtLanding = BloodDecals::instance()->count();
    }
    ASSERT_TRUE(RunSignal::hasEnded());
    auto* labels = session_->engine().findObjectOfType<UIHitLabels>();
    ASSERT_TRUE(labels) << "the level's interface carries the hit labels";
    int fractures = RaceStatsManager::Instance()->currentRaceStats.fracturesCount;
    EXPECT_GT(fractures, 3);
    EXPECT_EQ(labels->fractureLabels(), fractures) << "one label per fracture";
    EXPECT_GT(labels->damageLabels(), 0) << "the hard hits that broke nothing show their damage";
    nlohmann::json r = session_->report();
    EXPECT_GE(r["effects"].value("Blood", 0), fractures)
        << "every fracture bleeds " << r["effects"];
    EXPECT_GT(decalsAtLanding, 0u) << "blood on the ground by the landing";
    EXPECT_GE(BloodDecals::instance()->count(), decalsAtLanding) << "and it stays for the run";
}

TEST_F(HitFeedbackRunTest, ReducedMotionKeepsThePictureStill) {
    launch(true);
    EXPECT_FALSE(shookAtTheWallHit());
}

} // namespace
} // namespace wr

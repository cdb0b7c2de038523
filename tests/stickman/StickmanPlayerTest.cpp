// The player stickman's run statistics during play: air time, personal bests and the stillness
// that ends the run.
#include "RiderFixture.h"

#include "economy/SettingsKeys.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/PostsSince.h"

namespace wr::test {
namespace {

// The cases of a table share one test body, so the looping tests call TearDown() and SetUp() by
// hand to give every case a fresh engine; the last case is left for gtest's own TearDown().
class StickmanPlayerStats : public RiderTest {
  protected:
    // Call it before the frames in which the rider should land. `y` is the height of the object's
    // position, not of the box's top edge.
    void ground(float y) {
        GameObject& g = engine().createObject("Ground");
        g.setLayer(Layers::nameToLayer("Ground"));
        g.transform().setPosition({kFarAway.x, y, 0});
        g.addComponent<BoxCollider2D>().setSize({40, 1});
    }
    // Reads the panel's own active flag, so a hidden parent would not change the answer.
    bool countdownShown() { return gui_->CountimeEndGamePn->activeSelf(); }
};

TEST_F(StickmanPlayerStats, AirTimeOnlyWhileOutOfTheVehicleAndUngrounded) {
    struct Case {
        bool outOfCar;
        bool lands; // ground below the falling rider
        bool gainsInFlight;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, true}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        if (c.lands) ground(kFarAway.y - 4);
        spawnRider();
        ctrl().isOutCar = c.outOfCar;
        // Short enough that the rider is still falling even when there is ground 4 below, which
        // the isGrounded check confirms; 0.3 leaves a margin under the 0.4 s flown.
        runSeconds(0.4f);
        float flying = player().airTime;
        EXPECT_EQ(flying > 0.3f, c.gainsInFlight) << c.outOfCar << c.lands << " " << flying;
        EXPECT_FALSE(player().isGrounded);
        runSeconds(2);
        if (c.lands) {
            ASSERT_TRUE(player().isGrounded) << "the rider lies on the ground";
            float landed = player().airTime;
            runSeconds(1);
            // Exact equality holds because a grounded rider must add nothing at all, not merely
            // little.
            EXPECT_EQ(player().airTime, landed) << "no air time on the ground";
            // 2.4 s had run by then, so a value under 1.5 shows that counting stopped at the
            // landing.
            EXPECT_LT(landed, 1.5f);
        } else {
            EXPECT_EQ(player().airTime > 2, c.gainsInFlight);
        }
    }
}

TEST_F(StickmanPlayerStats, RecordsAreStoredOnlyWhenBeaten) {
    struct Case {
        Vec3 at;
        float storedHeight, storedDistance;
        float height, distance;
    } cases[] = {{{3, 4, 0}, 6, 2, 6, 3},   // a new distance, not a new height
                 {{3, 4, 0}, 1, 9, 4, 9},   // a new height only
                 {{-2, -1, 0}, 0, 0, 0, 0}, // behind and below the start: nothing to beat
                 {{3, 4, 0}, 4, 3, 4, 3}};  // equal is not beaten
    for (auto& c : cases) {
        TearDown();
        SetUp();
        // Stored before the rider spawns, so its first frame already meets these records.
        Keys::HeightReach.set(c.storedHeight);
        Keys::DistanceReach.set(c.storedDistance);
        spawnStillRider(c.at);
        runSeconds(0.2f);
        EXPECT_FLOAT_EQ(Keys::HeightReach.get(), c.height) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(Keys::DistanceReach.get(), c.distance) << c.at.x << "," << c.at.y;
    }
}

TEST_F(StickmanPlayerStats, FlightPointsFollowRealTimeNotTheFrameRate) {
    // The same second of falling out of the vehicle, drawn at different frame rates.
    for (double frame : {1.0 / 60, 1.0 / 30, 1.0 / 144, 0.05}) {
        SCOPED_TRACE(frame);
        TearDown();
        SetUp();
        // Only the clock's step changes here. runSeconds() divides by the frame time the fixture
        // remembers, so the frame count below is worked out from `frame` instead.
        static_cast<FixedClock&>(engine().clock()).setStep(frame);
        spawnRider();
        ctrl().isOutCar = true;
        // Marked after the spawn, so only posts made during the counted frames are measured.
        test::PostsSince since;
        // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 144 still gives
        // 144 and not 143.
        engine().runFrames(static_cast<long>(1.0 / frame + 0.5));
        long points = since(EventID::OnPostScore);
        EXPECT_NEAR(points, 60, 3) << "one point per 1/60 s of flight (and the first records)";
    }
}

TEST_F(StickmanPlayerStats, TheRunEndsAfterMoreThanThreeSecondsOfStillness) {
    spawnStillRider();
    // Stillness adds up across both runs: 2.9 s is short of the limit, 3.1 s is past it.
    runSeconds(2.9f);
    EXPECT_FALSE(countdownShown());
    runSeconds(0.2f);
    EXPECT_TRUE(countdownShown());
}

TEST_F(StickmanPlayerStats, MovingOrNotPlayingNeverEndsTheRun) {
    struct Case {
        Vec2 velocity;
        GameState state;
    } cases[] = {{{0.75f, 0}, GameState::gameplay},     // 0.5625 > 0.55: not still
                 {{0, 0}, GameState::before_gameplay}}; // still, but play has not started
    for (auto& c : cases) {
        TearDown();
        SetUp();
        spawnStillRider();
        gm_->setGameState(c.state);
        ctrl().setvelocity(c.velocity);
        // Longer than the three seconds that would end the run of a still rider in play.
        runSeconds(4);
        EXPECT_FALSE(countdownShown()) << c.velocity.x;
    }
}

TEST_F(StickmanPlayerStats, HealthOnlyEverKills) {
    spawnRider();
    player().setHealth(-1);
    EXPECT_EQ(player().playerState, StickmanPlayerState::dead);
    // A positive health after death must not revive the rider.
    player().setHealth(5);
    EXPECT_EQ(player().playerState, StickmanPlayerState::dead);
}

} // namespace
} // namespace wr::test

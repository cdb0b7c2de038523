// The start menu's daily challenge card: the device clock (--clock) picks the challenge, the
// same on every launch of one day and another on the next; the arrows reach past days, whose
// challenge pays nothing; RIDE takes the player into the challenge's level with its vehicle.
#include "economy/CarsInfoObjectsAble.h"
#include "economy/Catalogue.h"
#include "platform/clock/WallClock.h"
#include "progression/DailyChallenge.h"
#include "run/GameManager.h"
#include "ui/MenuFixture.h"
#include "ui/start/UIDailyChallenge.h"
#include "vehicles/SimpleCarController.h"

namespace wr {
namespace {

// Launches the start scene at fixed clock times and compares what the challenge card shows with
// the session report and with a challenge worked out directly for the same day. Each launch
// replaces the session, so a test copies what it needs into Shown before launching again. The last
// test follows the ride button through the level load to the vehicle the player is given.
constexpr const char* kCard = "Canvas/Challenge";

class DailyChallengeCardTest : public test::MenuFixture {
  protected:
    // The clock is shared by the whole process and outlives the session, so it goes back to the
    // system's time after the base teardown; otherwise later tests would run on a fixed date.
    void TearDown() override {
        MenuFixture::TearDown();
        WallClock::useSystem();
    }
    /// The start scene launched with the device clock at `clock`.
    void launchAt(const std::string& clock) {
        LaunchOptions o = launchOptions("MainGamePlay");
        o.ads = "none";
        o.wallClock = clock;
        startSession(o);
        runFrames(2);
    }
    // Holds copies of the strings, so the morning's values can still be compared after the next
    // launch has replaced the card.
    struct Shown {
        std::string day, details, reward, reportedLevel;
    };
    Shown shown() {
        auto& card = component<UIDailyChallenge>(kCard);
        nlohmann::json r = session().report();
        return {card.day(), card.detailsText->text, card.rewardText->text,
                r["daily_challenge"].value("level", std::string())};
    }
};

TEST_F(DailyChallengeCardTest, TheClockPicksTheChallengeTheSameAllDayAndAnotherTheNextDay) {
    launchAt("2027-01-03T07:00:00Z");
    Shown morning = shown();
    launchAt("2027-01-03T22:30:00Z");
    Shown evening = shown();
    launchAt("2027-01-04T07:00:00Z");
    Shown nextDay = shown();

    EXPECT_EQ(morning.day, "2027-01-03");
    EXPECT_EQ(nextDay.day, "2027-01-04");
    EXPECT_EQ(morning.details, evening.details);
    EXPECT_EQ(morning.reportedLevel, evening.reportedLevel);
    EXPECT_NE(morning.reportedLevel, nextDay.reportedLevel);
    EXPECT_NE(morning.details, nextDay.details);
    // Worked out independently from the day and the catalogue, so the card has to agree with the
    // rule and not merely with its own earlier launch.
    auto c = DailyChallenge::forDay("2027-01-03", Catalogue::current());
    ASSERT_TRUE(c);
    EXPECT_EQ(morning.details, UIDailyChallenge::detailsOf(*c));
    EXPECT_NE(morning.details.find(c->vehicle->DisplayName), std::string::npos);
    EXPECT_NE(morning.reward.find("+150 gold"), std::string::npos) << morning.reward;
}

TEST_F(DailyChallengeCardTest, TheArrowsReachPastDaysThatPayNothing) {
    launchAt("2027-01-03T12:00:00Z");
    ASSERT_TRUE(click(std::string(kCard) + "/Later"));
    EXPECT_EQ(shown().day, "2027-01-03") << "no day after today";
    ASSERT_TRUE(click(std::string(kCard) + "/Earlier"));
    ASSERT_TRUE(click(std::string(kCard) + "/Earlier"));
    // Two steps back from the 3rd give the 1st, which also shows that the refused step forward was
    // not stored up.
    Shown past = shown();
    EXPECT_EQ(past.day, "2027-01-01");
    EXPECT_EQ(past.reward, "A past day's challenge: no reward");
    EXPECT_EQ(component<UIText>(std::string(kCard) + "/Day").text,
              "DAILY CHALLENGE  \u00b7  2027-01-01");
    // Asks the text function directly, which covers the reward already won without having to
    // finish a run.
    EXPECT_EQ(UIDailyChallenge::rewardOf("2027-01-03", "2027-01-03", "2027-01-03"),
              "Today's reward won: come back tomorrow");
}

TEST_F(DailyChallengeCardTest, RideOpensTheChallengesLevelWithItsVehicle) {
    launchAt("2027-01-03T12:00:00Z");
    auto c = DailyChallenge::forDay("2027-01-03", Catalogue::current());
    ASSERT_TRUE(c);
    ASSERT_TRUE(click(std::string(kCard) + "/Ride"));
    // The level load takes no fixed number of frames, so the scene name is polled for at most 600
    // frames; a ride that never starts then fails the assertion below instead of hanging.
    for (int f = 0; f < 600 && engine().activeScene().name() != c->level; ++f)
        runFrames(1);
    ASSERT_EQ(engine().activeScene().name(), c->level);
    runFrames(3);
    EXPECT_EQ(DailyChallenge::kActiveDay.get(), "2027-01-03");
    GameManager* gm = GameManager::_instance.get();
    ASSERT_TRUE(gm && gm->Car);
    auto* car = gm->Car->getComponent<SimpleCarController>();
    ASSERT_TRUE(car && car->MyCarInfo);
    // Compares pointers: the vehicle must use the very catalogue record the challenge names, not
    // an equal copy.
    EXPECT_EQ(car->MyCarInfo, c->vehicle);
}

} // namespace
} // namespace wr

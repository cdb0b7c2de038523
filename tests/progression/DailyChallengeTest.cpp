// The daily challenge comes from the date alone, moves with the device clock (--clock), and pays
// its gold once on its own day, stored with the balance.
#include "progression/DailyChallenge.h"
#include "economy/Catalogue.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "economy/SettingsKeys.h"
#include "platform/clock/WallClock.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace wr {
namespace {

class DailyChallengeTest : public test::EngineFixture {
  protected:
    // Challenges are drawn from the catalogue, so these tests need the shipped maps, vehicles and
    // skins, while the gold and the paid day stay in memory.
    void SetUp() override { makeEngine({.shippedResources = true, .memorySettings = true}); }
    void TearDown() override {
        // The clock is shared by the whole process, so a time set by one test would carry over
        // into the next one without this.
        WallClock::useSystem();
        EngineFixture::TearDown();
    }
    const Catalogue& catalogue() { return Catalogue::current(); }
    // Reports a missing challenge and hands back an empty one, so the calling test goes on to its
    // own checks. ASSERT_TRUE cannot be used here because it returns no value.
    DailyChallenge of(const std::string& day) {
        auto c = DailyChallenge::forDay(day, catalogue());
        EXPECT_TRUE(c) << day;
        return c.value_or(DailyChallenge{});
    }
};

TEST_F(DailyChallengeTest, TheSameDayGivesTheSameChallenge) {
    DailyChallenge a = of("2027-01-03"), b = of("2027-01-03");
    EXPECT_EQ(a.day, "2027-01-03");
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.level, "LV" + std::to_string(a.mapId));
    EXPECT_NE(a.vehicle, nullptr);
    EXPECT_NE(a.skin, nullptr);
    // Compares pointers: both calls must pick the very same catalogue records, not merely equal
    // ones.
    EXPECT_EQ(a.vehicle, b.vehicle);
    EXPECT_EQ(a.skin, b.skin);
}

TEST_F(DailyChallengeTest, NeighbouringDaysDifferAndEveryLevelComesRound) {
    const size_t levels = catalogue().maps().size();
    ASSERT_GT(levels, 1u);
    std::set<std::string> seen;
    std::string previous;
    std::set<const void*> vehicles;
    // Takes as many consecutive days as there are levels. Finding that many different levels then
    // means each one came up exactly once.
    for (int d = 1; d <= static_cast<int>(levels); ++d) {
        char day[32];
        // The zero padding matters, since forDay() refuses a day written like 2027-1-3. The dates
        // stay valid as long as there are no more levels than the 31 days of March.
        std::snprintf(day, sizeof day, "2027-03-%02d", d);
        DailyChallenge c = of(day);
        EXPECT_NE(c.level, previous) << day;
        previous = c.level;
        seen.insert(c.level);
        vehicles.insert(c.vehicle);
    }
    EXPECT_EQ(seen.size(), levels);
    EXPECT_GT(vehicles.size(), 1u) << "the vehicle changes too";
}

TEST_F(DailyChallengeTest, TextThatIsNoDateHasNoChallenge) {
    // In turn: empty text, a word, a day February does not have, a date without zero padding, and
    // a date with a time after it.
    for (const char* day : {"", "today", "2027-02-30", "2027-1-3", "2027-01-03T10:00"})
        EXPECT_FALSE(DailyChallenge::forDay(day, catalogue())) << day;
}

TEST_F(DailyChallengeTest, TodayIsTheUtcDayOfTheDeviceClock) {
    // The offset can move the day either way: 23:30 at -02:00 is 01:30 UTC on the next day, and
    // 00:30 at +01:00 is 23:30 UTC on the day before.
    struct Case {
        const char* clock;
        const char* day;
    } cases[] = {{"2027-01-03T10:00:00Z", "2027-01-03"},
                 {"2027-01-03T23:30:00-02:00", "2027-01-04"},
                 {"2027-01-04T00:30:00+01:00", "2027-01-03"}};
    for (const Case& c : cases) {
        WallClock::set(*DateTime::parseIso(c.clock));
        EXPECT_EQ(DailyChallenge::today(), c.day) << c.clock;
    }
}

TEST_F(DailyChallengeTest, TheRewardIsPaidOnceOnTheChallengesOwnDay) {
    Keys::money.set(1000);
    // The steps share one store, so their order matters: each one starts from the balance and paid
    // day the earlier ones left. Only the first and fifth pay, which ends at 1000 plus twice the
    // reward.
    struct Step {
        const char* challengeDay;
        const char* today;
        int32_t paid;
    } steps[] = {
        {"2027-01-03", "2027-01-03", DailyChallenge::kRewardGold}, // the first finish
        {"2027-01-03", "2027-01-03", 0},                           // a second finish that day
        {"2027-01-02", "2027-01-03", 0},                           // a past day's challenge
        {"2027-01-03", "2027-01-04", 0},                           // yesterday's, replayed
        {"2027-01-04", "2027-01-04", DailyChallenge::kRewardGold}, // the next day's
        {"", "2027-01-04", 0},                                     // no challenge
    };
    int32_t expected = 1000;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.challengeDay) + " on " + s.today);
        EXPECT_EQ(DailyChallenge::payReward(s.challengeDay, s.today), s.paid);
        expected += s.paid;
        EXPECT_EQ(Keys::money.get(), expected) << "the balance in the store";
    }
    // The last day that paid is kept; the final step without a challenge leaves it alone.
    EXPECT_EQ(DailyChallenge::kPaidDay.get(), "2027-01-04");
}

} // namespace
} // namespace wr

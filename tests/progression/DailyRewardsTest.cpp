// The daily-reward calendar: consecutive days advance it, a missed day or the day after the
// last one starts it again, one claim a day, and the absolute hours between claims count.
#include "progression/DailyRewards.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/Log.h"
#include "platform/settings/NullSettingsStore.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// Moves the calendar's clock by hand to a number of hours from a fixed start and checks which day
// is offered, paid and stored. offeredAt() sets the time and runs CheckRewards(); claimAt() does
// the same and then calls ClaimPrize(), so a claim here follows a check at the same time. Each
// claim is stored and decides what later checks offer, so the order of claims within a test
// matters.
constexpr int kDays = 7;

class DailyRewardsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.addSystem<NullSettingsStore>();
        calendar = &engine.createObject("DailyRewards").addComponent<DailyRewards>();
        calendar->rewards.clear(); // our own calendar instead of the shipped one
        for (int d = 0; d < kDays; ++d) {
            days[d].reward = 100 * (d + 1);
            // The calendar gets pointers into the fixture's own array, with rewards from 100 for
            // day 1 to 700 for day 7.
            calendar->rewards.push_back(&days[d]);
        }
        calendar->onClaimPrize = [this](int32_t day) { paid.push_back(day); };
        // An evening start separates dates from hours: five hours later it is already 2 December,
        // yet no new day may be offered.
        start = *DateTime::parseIso("2026-12-01T20:00:00+01:00");
    }
    /// The day on offer `hours` after the start.
    int32_t offeredAt(int64_t hours) {
        calendar->now = start.plusHours(hours);
        calendar->CheckRewards();
        return calendar->availableReward;
    }
    /// Claims at `hours` after the start; returns the claimed day (0: none).
    int32_t claimAt(int64_t hours) {
        // ClaimPrize() is called even when this is 0, so the refusal of a second claim is
        // exercised too.
        int32_t day = offeredAt(hours);
        calendar->ClaimPrize();
        return day;
    }

    Engine engine;
    DailyRewards* calendar = nullptr;
    Reward days[kDays];
    std::vector<int32_t> paid;
    DateTime start;
};

TEST_F(DailyRewardsTest, AFreshInstallOffersDayOneAtOnce) {
    // Looking does not use up the offer: the claim on the next line still gets day 1.
    EXPECT_EQ(offeredAt(0), 1);
    EXPECT_EQ(claimAt(0), 1);
    EXPECT_EQ(paid, std::vector<int32_t>{1});
    EXPECT_EQ(Keys::LastReward.get(), 1);
    EXPECT_EQ(DateTime::parseIso(Keys::LastRewardTime.get()), start)
        << "stored as ISO text and read back exactly: " << Keys::LastRewardTime.get();
}

TEST_F(DailyRewardsTest, ConsecutiveDaysAdvanceAndAGapStartsAgain) {
    ASSERT_EQ(claimAt(0), 1);
    ASSERT_EQ(claimAt(24), 2);
    ASSERT_EQ(claimAt(48), 3);
    struct Case {
        int64_t hoursAfterDay3;
        int32_t offered;
    } cases[] = {{1, 0}, {23, 0}, {24, 4}, {30, 4}, {47, 4}, {48, 1}, {50, 1}};
    // Day 3 was claimed at hour 48, so a row of 24 asks at hour 72. Nothing is claimed in the
    // loop, so the rows do not affect each other. 47 hours still count as one day and offer day 4;
    // 48 count as two, so day 1 returns.
    for (const auto& c : cases)
        EXPECT_EQ(offeredAt(48 + c.hoursAfterDay3), c.offered) << c.hoursAfterDay3 << " h";
}

TEST_F(DailyRewardsTest, TheDayAfterTheLastDayOffersDayOne) {
    for (int d = 1; d <= kDays; ++d)
        ASSERT_EQ(claimAt(24 * (d - 1)), d);
    EXPECT_EQ(offeredAt(24 * kDays), 1);
    EXPECT_EQ(calendar->lastReward, 0) << "the calendar starts over";
    EXPECT_EQ(claimAt(24 * kDays), 1);
}

TEST_F(DailyRewardsTest, ASecondClaimOnOneDayLogsAndChangesNothing) {
    ASSERT_EQ(claimAt(0), 1);
    std::string storedTime = Keys::LastRewardTime.get();
    LogCapture::clear();
    EXPECT_EQ(claimAt(5), 0);
    EXPECT_TRUE(
        LogCapture::contains("Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(Keys::LastReward.get(), 1);
    EXPECT_EQ(Keys::LastRewardTime.get(), storedTime);
}

// The gap counts without its sign: 10 hours back is no full day, 30 is one and offers day 2, 50 is
// two and starts again at day 1.
TEST_F(DailyRewardsTest, AClockSetBackByMoreThanADayCountsAsAPassedDay) {
    ASSERT_EQ(claimAt(0), 1);
    EXPECT_EQ(offeredAt(-10), 0);
    EXPECT_EQ(offeredAt(-30), 2);
    EXPECT_EQ(offeredAt(-50), 1);
}

TEST_F(DailyRewardsTest, TheCountdownRunsToTheNextClaimAndADamagedTimeStartsOver) {
    ASSERT_EQ(claimAt(0), 1);
    // 20:15:30 after the claim leaves 03:44:30 of the 24 hours.
    calendar->now = start.plusSeconds(3600 * 20 + 60 * 15 + 30);
    EXPECT_EQ(DailyRewards::GetFormattedTime(calendar->GetTimeDifference()), "03:44:30");

    Keys::LastRewardTime.set("not a time");
    LogCapture::clear();
    // One hour after a claim would normally offer 0; an unreadable time counts as no claim at all,
    // so day 1 is due.
    EXPECT_EQ(offeredAt(1), 1);
    EXPECT_TRUE(LogCapture::contains("\"LastRewardTime\" holds \"not a time\""));
}

} // namespace
} // namespace wr

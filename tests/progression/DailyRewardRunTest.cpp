// The daily reward in the start scene, as a player meets it: the window opens by itself when a
// reward is due, a click on the day's tile pays it, and the next day's launch pays the next day.
#include "app/App.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFrames = 180;
constexpr const char* kWindow = "Canvas/DailyRewardWindow/Card";

nlohmann::json launchAndClaim(const test::TempDir& dir, const char* clock, int day) {
    std::string card = kWindow;
    LaunchOptions o;
    o.scene = "MainGamePlay";
    o.mute = true;
    o.ads = "none";
    o.wallClock = clock;
    o.dataDir = (dir.path() / "data").string();
    o.inputScript = dir.write("day.txt", "0.5 click " + card + "/Days/Day" + std::to_string(day) +
                                             "\n1.5 click " + card + "/Reward/Ok\n2.0 click " +
                                             card + "/Close\n")
                        .string();
    GameSession session(o);
    EXPECT_TRUE(session.start());
    session.run(kFrames, false);
    return session.report();
}

TEST(DailyRewardRun, OneClaimADayOnConsecutiveLaunches) {
    test::TempDir dir;
    auto first = launchAndClaim(dir, "2026-12-24T09:00:00+01:00", 1);
    EXPECT_EQ(first["gold_after"].get<int>() - first["gold_before"].get<int>(), 100);
    EXPECT_EQ(first["daily_reward"]["LastReward"], 1);
    EXPECT_EQ(first["daily_reward"]["LastRewardTime"].get<std::string>().substr(0, 19),
              "2026-12-24T09:00:00");

    auto again = launchAndClaim(dir, "2026-12-24T20:00:00+01:00", 1);
    EXPECT_EQ(again["gold_after"], again["gold_before"]) << "the same day pays nothing";

    auto second = launchAndClaim(dir, "2026-12-25T10:00:00+01:00", 2);
    EXPECT_EQ(second["gold_after"].get<int>() - second["gold_before"].get<int>(), 200);
    EXPECT_EQ(second["daily_reward"]["LastReward"], 2);
    EXPECT_GT(second["game_seconds"].get<double>(), 2.5) << "the demo ride behind runs on";
}

} // namespace
} // namespace wr

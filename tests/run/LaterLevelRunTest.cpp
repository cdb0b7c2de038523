// Whole runs of the levels LV8 to LV14 (water and sharks, mission props, the rocket ride)
// through the game's own frame loop, each with its map current: holding the gas, every run
// ends by itself, completes at least its first road-map step (a ring, the target board or the
// rocket's seat on the usual flight), and the same seed gives the same run.

#include "support/Golden.h"
#include "support/LevelRun.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

/// A rocket ride is the longest of these runs; each ends well within a minute of game.
constexpr long kFrameLimit = 60 * 60;

struct Level {
    int number;
};

const Level kLevels[] = {{8}, {9}, {10}, {11}, {12}, {13}, {14}};

nlohmann::json levelRun(int number) {
    return test::gasHeldLevelRun(number, kFrameLimit);
}

class LaterLevelRun : public ::testing::TestWithParam<Level> {};

TEST_P(LaterLevelRun, EndsByItselfWithItsFirstStepAndGoldConsistent) {
    const Level& level = GetParam();
    nlohmann::json r = levelRun(level.number);
    for (const auto& line : r["log"])
        EXPECT_EQ(line.get<std::string>().rfind("error", 0), std::string::npos) << line;
    r.erase("log");
    ASSERT_EQ(r["state"], "after_gameplay") << r.dump(2);
    EXPECT_LT(r["frames"].get<long>(), kFrameLimit);
    int missions = r["missions"];
    EXPECT_GE(missions, 1) << "holding the gas reaches the first step";
    EXPECT_LE(missions, 3);
    EXPECT_GE(r["events"].value("OnNoteRoadMap", 0L), missions)
        << "each step is a prop's note (the target board repeats its own)";
    const auto& s = r["stats"];
    EXPECT_EQ(r["gold_after"].get<int>() - r["gold_before"].get<int>(),
              s["totalMoneyEarnfinal"].get<int>());
    test::expectGolden("LV" + std::to_string(level.number) + " whole run, seed 7", r["state_hash"]);
}

INSTANTIATE_TEST_SUITE_P(Levels, LaterLevelRun, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "LV" + std::to_string(info.param.number); });

TEST(LaterLevelRunRepeat, TheSameSeedGivesTheSameRocketRide) {
    nlohmann::json first = levelRun(11), second = levelRun(11);
    first.erase("log"); // names each run's own temporary folder
    second.erase("log");
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace wr

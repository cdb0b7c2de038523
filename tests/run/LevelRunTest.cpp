// Whole runs of the levels LV1 to LV7 through the game's own frame loop, each with its map
// current (as the map selection leaves it): holding the gas, every run ends by itself, its road
// map advances with every mission event (a kill tier may fill several steps at once), its kills
// complete a mission goal, and the same seed gives the same run.
#include "support/LevelRun.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

/// The longest level (a slide down the dunes) ends within a minute and a half of game.
constexpr long kFrameLimit = 90 * 60;

struct Level {
    int number;
    bool missionGoal; ///< kills complete the goal (else the distance grades it)
};

const Level kLevels[] = {{1, true}, {2, true},  {3, false}, {4, true},
                         {5, true}, {6, false}, {7, true}};

nlohmann::json levelRun(int number) {
    return test::gasHeldLevelRun(number, kFrameLimit);
}

class LevelRun : public ::testing::TestWithParam<Level> {};

TEST_P(LevelRun, EndsByItselfWithItsMissionsAndGoldConsistent) {
    const Level& level = GetParam();
    nlohmann::json r = levelRun(level.number);
    ASSERT_EQ(r["state"], "after_gameplay") << r.dump(2);
    EXPECT_LT(r["frames"].get<long>(), kFrameLimit);
    int missions = r["missions"];
    long notes = r["events"].value("OnNoteRoadMap", 0L);
    EXPECT_LE(notes, missions) << "every mission event advances the road map";
    EXPECT_LE(missions, 3);
    EXPECT_GE(missions, 1) << "holding the gas reaches the first step: " << r["stats"].dump();
    const auto& s = r["stats"];
    if (level.missionGoal) {
        EXPECT_GE(r["enemies_killed"].get<int>(), missions);
        EXPECT_EQ(s["goal"]["progress"], "completed") << "a kill completes the goal";
        EXPECT_EQ(s["goal"]["numStats"].get<int>() % 30, 0) << "30 units per scored kill";
    }
    EXPECT_EQ(r["gold_after"].get<int>() - r["gold_before"].get<int>(),
              s["totalMoneyEarnfinal"].get<int>());
    // The normal and the sanitizer (Debug) builds agree on the hash.
    test::expectGolden("LV" + std::to_string(level.number) + " whole run, seed 7", r["state_hash"]);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRun, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "LV" + std::to_string(info.param.number); });

TEST(LevelRunRepeat, TheSameSeedGivesTheSameRun) {
    nlohmann::json first = levelRun(4), second = levelRun(4);
    first.erase("log"); // names each run's own temporary folder
    second.erase("log");
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace wr

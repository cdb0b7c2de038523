// Whole runs of the levels LV1 to LV14 through the game's own frame loop, each with its map
// current (as the map selection leaves it): holding the gas, every run ends by itself, reaches
// its first road-map step, pays the gold it earned (the furthest step's reward among it), and
// the same seed gives the same run. Kill levels complete their goal with kills; the prop
// levels' notes come from their props (a target board repeats its own) and log no errors.
#include "support/LevelRun.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

/// The longest level (a slide down the dunes) ends within a minute and a half of game.
constexpr long kFrameLimit = 90 * 60;

enum class Goal { kills, distance, props };

struct Level {
    int number;
    Goal goal;
};

const Level kLevels[] = {
    {1, Goal::kills},  {2, Goal::kills},    {3, Goal::distance}, {4, Goal::kills},
    {5, Goal::kills},  {6, Goal::distance}, {7, Goal::kills},    {8, Goal::props},
    {9, Goal::props},  {10, Goal::props},   {11, Goal::props},   {12, Goal::props},
    {13, Goal::props}, {14, Goal::props},
};

nlohmann::json levelRun(int number) {
    return test::gasHeldLevelRun(number, kFrameLimit);
}

void expectKillsCompleteTheGoal(const nlohmann::json& r, int missions) {
    const auto& goal = r["stats"]["goal"];
    EXPECT_GE(r["enemies_killed"].get<int>(), missions);
    EXPECT_EQ(goal["progress"], "completed") << "a kill completes the goal";
    EXPECT_EQ(goal["numStats"].get<int>() % 30, 0) << "30 units per scored kill";
}

/// The reward map `number` shows on its road-map step `step` (1 to 3).
int stepReward(int number, int step) {
    for (const auto* map : Catalogue::current().maps())
        if (map->ID == number) {
            const MapsMission& m = map->MapMission.MissionMap;
            return step == 1 ? m.MissionVal1 : step == 2 ? m.MissionVal2 : m.MissionVal3;
        }
    ADD_FAILURE() << "no map record LV" << number;
    return 0;
}

void expectNoErrorLines(const nlohmann::json& r) {
    for (const auto& line : r["log"])
        EXPECT_EQ(line.get<std::string>().rfind("error", 0), std::string::npos) << line;
}

class LevelRun : public ::testing::TestWithParam<Level> {};

TEST_P(LevelRun, EndsByItselfWithItsFirstStepAndGoldConsistent) {
    const Level& level = GetParam();
    nlohmann::json r = levelRun(level.number);
    ASSERT_EQ(r["state"], "after_gameplay") << r.dump(2);
    EXPECT_LT(r["frames"].get<long>(), kFrameLimit);
    int missions = r["missions"];
    long notes = r["events"].value("OnNoteRoadMap", 0L);
    EXPECT_GE(missions, 1) << "holding the gas reaches the first step: " << r["stats"].dump();
    EXPECT_LE(missions, 3);
    if (level.goal == Goal::props) {
        EXPECT_GE(notes, missions) << "each step is a prop's note";
        expectNoErrorLines(r);
    } else {
        EXPECT_LE(notes, missions) << "every mission event advances the road map";
    }
    if (level.goal == Goal::kills) expectKillsCompleteTheGoal(r, missions);
    EXPECT_EQ(r["stats"]["roadStep"], missions) << "the gold counts the step the road map shows";
    EXPECT_GE(r["stats"]["totalMoneyEarned"].get<int>(), stepReward(level.number, missions))
        << "the furthest step pays its reward";
    EXPECT_EQ(r["gold_after"].get<int>() - r["gold_before"].get<int>(),
              r["stats"]["totalMoneyEarnfinal"].get<int>());
    // The normal and the sanitizer (Debug) builds agree on the hash.
    test::expectGolden("LV" + std::to_string(level.number) + " whole run, seed 7", r["state_hash"]);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRun, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "LV" + std::to_string(info.param.number); });

TEST(LevelRunRepeat, TheSameSeedGivesTheSameRunAndRocketRide) {
    for (int number : {4, 11}) {
        SCOPED_TRACE("LV" + std::to_string(number));
        nlohmann::json first = levelRun(number), second = levelRun(number);
        first.erase("log"); // names each run's own temporary folder
        second.erase("log");
        EXPECT_EQ(first, second);
    }
}

} // namespace
} // namespace wr

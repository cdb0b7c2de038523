// Whole runs of every level after LV0 in the build list, through the game's own frame loop,
// each with its map current (as the map selection leaves it): holding the gas, every run ends
// by itself, reaches its first road-map step, pays the gold it earned (the furthest step's
// reward among it), and the same seed gives the same run. Kill levels complete their goal with
// kills; the prop levels' notes come from their props (a target board repeats its own) and log
// no errors. The levels and their goals come from resources/, so a new level script is played
// here without touching this file.
#include "support/LevelRun.h"
#include "support/BuildList.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace wr {
namespace {

/// The longest level (a slide down the dunes) ends within a minute and a half of game.
constexpr long kFrameLimit = 90 * 60;

enum class Goal { kills, distance, props };

struct Level {
    int number;
    Goal goal;
};

nlohmann::json resource(const std::string& relative) {
    std::ifstream in(std::string(WR_RESOURCES_DIR) + "/" + relative);
    return nlohmann::json::parse(in);
}

/// Whether the scene's objects (at any depth) hold a component of this type.
bool holdsComponent(const nlohmann::json& node, const std::string& type) {
    if (node.is_object() && node.value("type", "") == type) return true;
    if (!node.is_structured()) return false;
    for (const auto& child : node)
        if (holdsComponent(child, type)) return true;
    return false;
}

/// A level's goal, from its scene: a kill mission, a distance road map, or props.
Goal goalOf(const nlohmann::json& scene) {
    if (holdsComponent(scene, "EnemyControllerMission")) return Goal::kills;
    if (holdsComponent(scene, "roadMissionLV0")) return Goal::distance;
    return Goal::props;
}

/// Every LVn of the build list after LV0, with its goal.
std::vector<Level> levelsInResources() {
    std::vector<Level> levels;
    for (int number : test::levelNumbers())
        if (number != 0)
            levels.push_back(
                {number, goalOf(resource("scenes/LV" + std::to_string(number) + ".json"))});
    return levels;
}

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

INSTANTIATE_TEST_SUITE_P(Levels, LevelRun, ::testing::ValuesIn(levelsInResources()),
                         [](const auto& info) { return "LV" + std::to_string(info.param.number); });

TEST(LevelTable, EachLevelsGoalIsReadFromItsScene) {
    const struct {
        int number;
        Goal goal;
    } cases[] = {{1, Goal::kills}, {3, Goal::distance}, {7, Goal::kills}, {10, Goal::props}};
    const auto levels = levelsInResources();
    for (const auto& c : cases) {
        SCOPED_TRACE("LV" + std::to_string(c.number));
        auto found = std::find_if(levels.begin(), levels.end(),
                                  [&](const Level& l) { return l.number == c.number; });
        ASSERT_NE(found, levels.end());
        EXPECT_EQ(found->goal, c.goal);
    }
}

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

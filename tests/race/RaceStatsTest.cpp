/*
 * Checks how a run's height, distance, air time and fractures become statistics and gold. The
 * formula and its rounding are tested without a scene; the other tests open a level, call
 * CalculateStats and read the result from currentRaceStats. The total is the formula's gold plus
 * the reward of a completed goal and of the furthest road map step, unless a fixed gold replaces
 * it all. Several tests put a constant in defaultStatsSumizer, so that the added rewards can be
 * read off exactly. The current map belongs to the shared LogicManager, so the tests that need it
 * set it themselves.
 */
#include "core/EventDispatcher.h"
#include "core/RoadType.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "progression/LevelGoalManager.h"
#include "race/MapEditorManager.h"
#include "race/RaceStatsManager.h"
#include "run/RunFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace wr {
namespace {

using test::RunFixture;

class RaceStatsTest : public RunFixture {
  protected:
    /// A level with its ramp (tagged "Bridge") at `ramp` and the statistics manager.
    RaceStatsManager& level(const std::string& scene, Vec2 ramp, const std::string& extra = "") {
        // The text in `extra` is pasted straight after the last object, so it has to begin with
        // its own comma.
        open(scene, R"([{"name": "Ramp", "tag": "Bridge", "position": [)" + std::to_string(ramp.x) +
                        ", " + std::to_string(ramp.y) + R"(]},
                       {"name": "Map", "components": [{"type": "MapEditorManager"}]},
                       {"name": "Stats", "components": [{"type": "RaceStatsManager"}]})" +
                        extra + "]");
        engine().frame();
        return component<RaceStatsManager>("Stats");
    }
};

// Points are raised to the power 1.3, divided by 200, multiplied by the level's modifier and only
// then cut down to a multiple of five. The order shows in the last case: 39.7 doubled is 79.4,
// which gives 75, while doubling the rounded 35 would give 70.
TEST(GoldFormula, PointsCurveAndWholeStepsOfFive) {
    struct Case {
        float height, distance, air;
        int fractures;
        float modifier;
        int gold;
    } cases[] = {
        {4, 30, 2, 1, 1, 20},  // 630 points: 630^1.3 / 200 = 21.8
        {0, 0, 0, 0, 1, 0},    // a run with nothing: nothing
        {0, 0, 0, 1, 1, 0},    // one fracture alone: 3.4
        {0, 100, 0, 0, 1, 35}, // 1000 points: 39.7
        {0, 100, 0, 0, 2, 75}, // the level doubles it: 79.4
    };
    RaceStatsManager m;
    for (const Case& c : cases) {
        // One manager serves all cases, so the modifier is set anew each time.
        m.levelMoneyModifier = c.modifier;
        RaceStats s;
        s.maxHeight = c.height;
        s.maxDistance = c.distance;
        s.airTime = c.air;
        s.fracturesCount = c.fractures;
        EXPECT_EQ(m.DefaultGold(s), c.gold)
            << c.height << " m high, " << c.distance << " m far, " << c.air << " s, " << c.fractures
            << " fractures, x" << c.modifier;
    }
}

// Values are rounded down, so 24.99 gives 20 and not 25. A float that is not a number, or too
// large for the integer, has no defined conversion in C++, so these must be caught first: the one
// gives 0, the other the largest int32_t, even though that is no multiple of five.
TEST(GoldFormula, RoundToPercistenceKeepsWholeSteps) {
    struct Case {
        float value, step;
        int expected;
    } cases[] = {{21.8f, 5, 20},
                 {25, 5, 25},
                 {24.99f, 5, 20},
                 {0, 5, 0},
                 {7.6f, 1, 7},
                 {std::numeric_limits<float>::quiet_NaN(), 5, 0},
                 {1e12f, 5, std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases)
        EXPECT_EQ(RaceStatsManager::RoundToPercistence(c.value, c.step), c.expected)
            << c.value << " in steps of " << c.step;
}

TEST_F(RaceStatsTest, MeasuresFromTheRampAndKeepsItsOwnFractureCount) {
    RaceStatsManager& m = level("LV0", {10, 2});
    // The count has to be set before CalculateStats, which must ignore the 99 passed to it. With
    // the ramp at (10, 2) the run measures 30 m far and 4 m high, the same as the first formula
    // case, hence 20 gold.
    m.SetFracturesCount(1);
    m.CalculateStats(2, 40, 6, 99);
    const RaceStats& s = m.currentRaceStats;
    EXPECT_FLOAT_EQ(s.maxHeight, 4);
    EXPECT_FLOAT_EQ(s.maxDistance, 30);
    EXPECT_FLOAT_EQ(s.airTime, 2);
    EXPECT_EQ(s.fracturesCount, 1) << "the argument is not stored";
    EXPECT_EQ(s.totalMoneyEarned, 20);
    EXPECT_FALSE(s.goal.has_value()) << "no goal manager, no goal";

    // The differences are -5 and -1, and both must be held at 0.
    m.CalculateStats(0, 5, 1, 0); // behind and below the ramp
    EXPECT_FLOAT_EQ(m.currentRaceStats.maxHeight, 0);
    EXPECT_FLOAT_EQ(m.currentRaceStats.maxDistance, 0);
}

TEST_F(RaceStatsTest, ACompletedGoalPaysRewardTimesUnitsTimesLevelStep) {
    // LV4 sits at build index 6: reward 2 x 3 units x (6 - 1) = 30.
    RaceStatsManager& m = level("LV4", {0, 0}, R"(, {"name": "Goal", "components": [
        {"type": "LevelGoalManager", "goal": {"goalReward": 2, "Stats": {"numStats": 3},
                                              "progress": "completed"}}]})");
    // The expected 30 depends on this index, so the test stops here if the level order changes.
    ASSERT_EQ(engine().activeScene().buildIndex(), 6);
    // A constant base of 100 leaves the goal's share as the rest of the total.
    m.defaultStatsSumizer = [](const RaceStats&) { return 100; };
    m.CalculateStats(0, 0, 0, 0);
    EXPECT_EQ(m.currentRaceStats.totalMoneyEarned, 130);
    ASSERT_TRUE(m.currentRaceStats.goal.has_value());

    component<LevelGoalManager>("Goal").goal.progress = GoalProgress::none;
    // The total has to be worked out afresh on every call, not added to the 130 of the call
    // before.
    m.CalculateStats(0, 0, 0, 0);
    EXPECT_EQ(m.currentRaceStats.totalMoneyEarned, 100) << "a goal not completed pays nothing";
}

// Only the furthest step pays, not the sum of those passed: step 2 earns 250, not 100 + 250.
TEST_F(RaceStatsTest, TheRoadMapPaysTheRewardOfItsFurthestStep) {
    MapsInfoScriptObjectAble map;
    map.MapMission.MissionMap.MissionVal1 = 100;
    map.MapMission.MissionMap.MissionVal2 = 250;
    map.MapMission.MissionMap.MissionVal3 = 400;
    // Zero is free for this use because the named steps run from 1 to 3.
    constexpr int kNext = 0; // a note that names no step: the one after the furthest
    struct Case {
        const char* what;
        std::vector<int> notes;
        int step, gold;
    } cases[] = {
        {"no step", {}, 0, 0},
        {"one note", {kNext}, 1, 100},
        {"two notes", {kNext, kNext}, 2, 250},
        {"a named step", {2}, 2, 250},
        {"a lower step after a higher one", {3, 1}, 3, 400},
        {"a step named again", {2, 2}, 2, 250},
        {"notes past the last step", {kNext, kNext, kNext, kNext}, 3, 400},
        {"the next after a named step", {2, kNext}, 3, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening the level again for each case starts the steps from none; if the one note of the
        // second case carried over, the third would end at step 3 instead of 2.
        RaceStatsManager& m = level("LV4", {0, 0});
        LogicManager::instance()->CurrrentMap = &map;
        m.defaultStatsSumizer = [](const RaceStats&) { return 20; };
        for (int note : c.notes)
            if (note == kNext)
                PostEvent(nullptr, EventID::OnNoteRoadMap);
            else
                PostEvent(nullptr, EventID::OnNoteRoadMap, EventParam(static_cast<RoadType>(note)));
        m.CalculateStats(0, 0, 0, 0);
        EXPECT_EQ(m.currentRaceStats.roadStep, c.step);
        EXPECT_EQ(m.currentRaceStats.totalMoneyEarned, 20 + c.gold)
            << "the formula's gold and the step's";
    }
    // The map is a local of this test, so the shared manager must not keep its address.
    LogicManager::instance()->CurrrentMap = nullptr;
}

TEST_F(RaceStatsTest, WithoutACurrentMapAStepPaysNothing) {
    RaceStatsManager& m = level("LV4", {0, 0});
    // Cleared explicitly because the manager is shared; the step is still counted below, only its
    // reward is absent.
    LogicManager::instance()->CurrrentMap = nullptr;
    PostEvent(nullptr, EventID::OnNoteRoadMap);
    m.defaultStatsSumizer = [](const RaceStats&) { return 20; };
    m.CalculateStats(0, 0, 0, 0);
    EXPECT_EQ(m.currentRaceStats.roadStep, 1);
    EXPECT_EQ(m.currentRaceStats.totalMoneyEarned, 20);
}

TEST_F(RaceStatsTest, AFixedGoldPaysTheSameForEveryRunAndNothingForTheGoal) {
    // A custom level's rule: however long, high or broken the run, and with its goal completed,
    // it pays its fixed gold; the goal is still graded for the screen.
    RaceStatsManager& m = level("LV4", {0, 0}, R"(, {"name": "Goal", "components": [
        {"type": "LevelGoalManager", "goal": {"goalReward": 2, "Stats": {"numStats": 3},
                                              "progress": "completed"}}]})");
    m.fixedGold = 25;
    struct Run {
        float airTime, maxX, maxY;
        int32_t fractures;
    };
    // An empty, a very long and a middling run must all pay the same.
    for (const Run& run : {Run{0, 0, 0, 0}, Run{12, 900, 300, 40}, Run{3, 60, 10, 5}}) {
        // The fractures are set here as well, since CalculateStats does not store its own argument
        // for them.
        m.SetFracturesCount(run.fractures);
        m.CalculateStats(run.airTime, run.maxX, run.maxY, run.fractures);
        EXPECT_EQ(m.currentRaceStats.totalMoneyEarned, 25) << run.maxX << " m";
        ASSERT_TRUE(m.currentRaceStats.goal.has_value());
        EXPECT_EQ(m.currentRaceStats.goal->progress, GoalProgress::completed);
    }
    // A negative value switches the fixed gold off, and the same manager goes back to the formula.
    m.fixedGold = -1;
    m.CalculateStats(12, 900, 300, 40);
    EXPECT_GT(m.currentRaceStats.totalMoneyEarned, 1000) << "the formula, and the goal's reward";
}

} // namespace
} // namespace wr

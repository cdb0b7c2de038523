// Level goals: the distance goal's grades, its units from the current map, the mission goal
// handed over by props, the gold a completed goal adds to a run, and the star display.
#include "ui/LevelUiFixture.h"

#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "progression/GoalGroup.h"
#include "progression/Level0GoalManager.h"
#include "progression/Level1GoalManager.h"
#include "ui/UILevelGoal.h"

#include <vector>

namespace wr::test {

// Adds nothing to the level fixture; it only gives these tests a suite name of their own.
class LevelGoalTest : public LevelUiFixture {};

/// One distance the distance goal grades and what it should make of it.
struct GradeCase {
    float distance;
    GoalProgress progress;
    // The units expected in the returned goal. They stay at the configured 5 unless the goal is
    // completed, when the grade's own worth replaces them.
    int32_t units;
};

/// Grades each case's distance with a goal as a scene configures it (no progress, 5 units,
/// grades worth 1, 2 and 3 units) whose own target distance is `target` (0: none).
void expectGrades(const std::vector<GradeCase>& cases, float target) {
    for (const GradeCase& c : cases) {
        // A new manager for each case, so no grade can carry over from the distance before it.
        Level0GoalManager goals;
        goals.targetDistance = target;
        // 5 differs from all three grade values, so a count that was left alone cannot be mistaken
        // for a graded one.
        goals.goal.Stats.numStats = 5;
        goals.Coin1Val = 1;
        goals.Coin2Val = 2;
        goals.Coin3Val = 3;
        RaceStats run;
        run.maxDistance = c.distance;
        LevelGoal g = goals.GetGoal(run);
        EXPECT_EQ(g.progress, c.progress) << c.distance << " m";
        EXPECT_EQ(g.Stats.numStats, c.units) << c.distance << " m";
    }
}

TEST_F(LevelGoalTest, TheDistanceGoalGradesTheRunsDistance) {
    // With no target of its own the goal grades at 100, 150 and 200 m and fails below 50 m. Each
    // limit belongs to the upper side: 49.9 m fails while 50 m is merely not completed, and 149.9
    // m is worth 1 unit while 150 m is worth 2. Nothing lies above the third grade, so 5000 m
    // still gives 3.
    expectGrades({{0, GoalProgress::failed, 5},
                  {49.9f, GoalProgress::failed, 5},
                  {50, GoalProgress::none, 5},
                  {75, GoalProgress::none, 5},
                  {99.9f, GoalProgress::none, 5},
                  {100, GoalProgress::completed, 1},
                  {149.9f, GoalProgress::completed, 1},
                  {150, GoalProgress::completed, 2},
                  {200, GoalProgress::completed, 3},
                  {5000, GoalProgress::completed, 3}},
                 0);
}

TEST_F(LevelGoalTest, ALevelsOwnDistanceTargetIsItsFirstGradeAndScalesTheOthers) {
    // A custom level asks for 60 m: graded at 60, 90 and 120 m, failed below 30 m.
    expectGrades({{29.9f, GoalProgress::failed, 5},
                  {30, GoalProgress::none, 5},
                  {59.9f, GoalProgress::none, 5},
                  {60, GoalProgress::completed, 1},
                  {90, GoalProgress::completed, 2},
                  {120, GoalProgress::completed, 3}},
                 60);
    Level0GoalManager goals;
    goals.targetDistance = 60;
    EXPECT_FLOAT_EQ(goals.gradeFrom(1), 60) << "the HUD and the results screen show it";
    // A target of 60 against the usual 100 gives a scale of 0.6, so the second grade moves from
    // 150 to 90 m, the next one ahead of a rider at 70 m.
    EXPECT_FLOAT_EQ(UILevelGoal::NextDistanceGrade(70, goals.gradeScale()), 90);
}

TEST_F(LevelGoalTest, TheDistanceGoalTakesItsUnitsFromTheCurrentMap) {
    MapsInfoScriptObjectAble map;
    map.MapMission.MissionMap.MissionVal1 = 10;
    map.MapMission.MissionMap.MissionVal2 = 20;
    map.MapMission.MissionMap.MissionVal3 = 30;
    // Set before the level is opened, so the goal manager finds the map when it starts. The map's
    // 10, 20 and 30 must then win over the 1, 2 and 3 written in the scene.
    LogicManager::instance()->CurrrentMap = &map;
    openLevel("LV0", R"([{"name": "Goal", "components": [{"type": "Level0GoalManager",
        "Coin1Val": 1, "Coin2Val": 2, "Coin3Val": 3}]}])");
    // The shared instance is held as the base goal manager; the cast also proves that the scene's
    // distance goal is the one registered there.
    auto* goals = dynamic_cast<Level0GoalManager*>(LevelGoalManager::instance.get());
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->map, &map);
    EXPECT_EQ(goals->Coin2Val, 20);
    // The map is a local of this test, so the pointer to it must not stay behind in the
    // LogicManager.
    LogicManager::instance()->CurrrentMap = nullptr;
}

TEST_F(LevelGoalTest, TheMissionGoalIsTheOneItIsHanded) {
    Level1GoalManager mission;
    RaceStats run;
    run.maxDistance = 500;
    // Before any goal is handed over, even a 500 m run leaves the mission goal at none.
    EXPECT_EQ(mission.GetGoal(run).progress, GoalProgress::none) << "distance plays no part";
    LevelGoal done;
    done.progress = GoalProgress::completed;
    done.Stats.numStats = 4;
    // GetGoal has two forms: given a goal, the mission manager keeps it, and given a run, it
    // returns the one it keeps. The distance manager below takes the same call but answers with
    // its own goal, still at none.
    mission.GetGoal(done);
    EXPECT_EQ(mission.GetGoal(run).Stats.numStats, 4);
    Level0GoalManager distance;
    EXPECT_EQ(distance.GetGoal(done).progress, GoalProgress::none)
        << "the distance goal keeps its own";
}

TEST_F(LevelGoalTest, ACompletedGoalAddsItsGoldToTheRun) {
    // The extra gold is reward x units x (build index - 1), paid for a completed goal only. For
    // LV0 that is 2 x 3 x 1 = 6, and the same goal marked failed on LV4 adds nothing.
    struct Case {
        const char* scene;
        const char* progress;
        int32_t extraGold;
    } cases[] = {{"LV4", "completed", 30}, // 2 per unit, 3 units, build index 6: 2 x 3 x 5
                 {"LV4", "failed", 0},
                 {"LV0", "completed", 6}}; // build index 2: one level step
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(" ") + c.progress);
        // Each case gets a fresh engine, so the goal manager and stats of the level before cannot
        // reach into this one.
        makeEngine();
        openLevel(c.scene,
                  std::string(R"([{"name": "Goal", "components": [{"type": "Level1GoalManager",
            "goal": {"goalReward": 2, "progress": ")") +
                      c.progress + R"(", "Stats": {"numStats": 3}}}]}])");
        // Replaces the usual sum with a flat 100, whatever the run's stats are, so that anything
        // above 100 in the total is the goal's gold. It has to be in place before CalculateStats()
        // runs.
        stats().defaultStatsSumizer = [](const RaceStats&) { return 100; };
        stats().CalculateStats(0, 0, 0, 0);
        EXPECT_EQ(stats().currentRaceStats.totalMoneyEarned, 100 + c.extraGold);
        ASSERT_TRUE(stats().currentRaceStats.goal.has_value());
    }
    // A level opened without a goal manager: the goal stays an empty optional instead of becoming
    // a failed goal.
    makeEngine();
    openLevel("LV0");
    stats().CalculateStats(0, 0, 0, 0);
    EXPECT_FALSE(stats().currentRaceStats.goal.has_value()) << "no manager, no goal";
}

TEST_F(LevelGoalTest, StarsFillOneAfterAnother) {
    openLevel("LV0", R"([{"name": "Stars", "components": [{"type": "GoalGroup",
        "stats": ["Stars/S0", "Stars/S1", "Stars/S2"], "thangs": ["Stars/T0", "Stars/T1"],
        "bonuss": ["Stars/B0", "Stars/B1", "Stars/B2"]}],
        "children": [
            {"name": "S0", "components": [{"type": "UIImage"}]}, {"name": "S1", "components": [{"type": "UIImage"}]},
            {"name": "S2", "components": [{"type": "UIImage"}]}, {"name": "T0", "components": [{"type": "UIImage"}]},
            {"name": "T1", "components": [{"type": "UIImage"}]}, {"name": "B0", "components": [{"type": "UIText"}]},
            {"name": "B1", "components": [{"type": "UIText"}]}, {"name": "B2", "components": [{"type": "UIText"}]}]}])");
    GameObject& stars = *engine().find("Stars");
    auto image = [&](const char* n) { return stars.findChild(n)->getComponent<UIImage>(); };
    auto bonus = [&](const char* n) { return stars.findChild(n)->getComponent<UIText>(); };
    // All stars and connectors start out disabled, so any image found enabled later was switched
    // on by the display itself.
    for (const char* n : {"S0", "S1", "S2", "T0", "T1"})
        EXPECT_FALSE(image(n)->enabled()) << n;
    // Two of the three stars are earned. They fill in the order S0, T0, S1, where T0 is the
    // connector between the two stars.
    stars.getComponent<GoalGroup>()->setupStarsAndBonus(2);
    // Short enough to catch the first star partly filled, which shows that the fill is animated
    // and that the next star has not begun.
    runSeconds(0.1);
    EXPECT_TRUE(image("S0")->enabled());
    EXPECT_GT(image("S0")->fillAmount, 0);
    EXPECT_LT(image("S0")->fillAmount, 1);
    EXPECT_FALSE(image("S1")->enabled()) << "the next star waits for the first";
    // One more second is enough for both stars and the connector between them to fill completely.
    runSeconds(1);
    for (const char* n : {"S0", "T0", "S1"})
        EXPECT_FLOAT_EQ(image(n)->fillAmount, 1) << n;
    // Each star shown brings its own bonus text, so B2 stays off along with S2.
    EXPECT_TRUE(bonus("B0")->enabled());
    EXPECT_TRUE(bonus("B1")->enabled());
    EXPECT_FALSE(image("T1")->enabled()) << "no connector after the last star shown";
    EXPECT_FALSE(image("S2")->enabled());
    EXPECT_FALSE(bonus("B2")->enabled());
}

} // namespace wr::test

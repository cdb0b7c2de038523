// The level's goal in the HUD: the progress texts, and whole runs through the game's own loop:
// LV0's distance goal counts the metres flown, LV4's kill goal the enemies knocked down, with
// the road map's next step beside it.
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/ui/UIText.h"
#include "progression/LevelGoalManager.h"
#include "support/LevelRun.h"
#include "ui/UILevelGoal.h"
#include "world/enemies/EnemyControllerMission.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

namespace wr {
namespace {

TEST(LevelGoalHud, ProgressTexts) {
    // Metres are cut to whole numbers, not rounded: 62.7 reads 62. A distance behind the start,
    // such as -3, reads 0.
    EXPECT_EQ(UILevelGoal::DistanceProgress(62.7f, 100), "62 / 100 m");
    EXPECT_EQ(UILevelGoal::DistanceProgress(-3, 100), "0 / 100 m");
    EXPECT_EQ(UILevelGoal::KillProgress(3, 12), "3 / 12 kills");
    EXPECT_EQ(UILevelGoal::StepProgress(1, 3), "1 / 3 steps");
    // Each grade is a strict goal: 99.9 m still aims at 100, while exactly 100 m already aims at
    // 150. Past the last grade the target stays at 200, so 260 m gives 200 too.
    struct Case {
        float metres, grade;
    } cases[] = {{0, 100}, {99.9f, 100}, {100, 150}, {170, 200}, {260, 200}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UILevelGoal::NextDistanceGrade(c.metres), c.grade) << c.metres;
}

class LevelGoalRunTest : public ::testing::Test {
  protected:
    void launch(int level) {
        test::resetRunCounters();
        session_ = std::make_unique<GameSession>(test::gasHeldOptions(level, dir_));
        ASSERT_TRUE(session_->start());
        test::makeMapCurrent(level);
    }
    // Looks up a text under the goal box by path. An absent object, one without a UIText or one
    // inactive in the hierarchy all give "(hidden)", so a comparison fails with a readable value
    // instead of a crash.
    std::string text(const char* path) {
        GameObject* o = session_->engine().find(std::string("Canvas/GoalBox/") + path);
        auto* t = o ? o->getComponent<UIText>() : nullptr;
        return t && o->activeInHierarchy() ? t->text : "(hidden)";
    }
    /// The first number of the progress text.
    int count() {
        // Stays -1 when the text does not start with a number, as with "(hidden)"; "62 / 100 m"
        // gives 62, as the scan stops at the space.
        int n = -1;
        std::sscanf(text("Progress").c_str(), "%d", &n);
        return n;
    }

    // Declared before the session, so it is destroyed after it: the session was started with
    // options built on this folder.
    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(LevelGoalRunTest, TheDistanceGoalCountsTheMetresFlown) {
    launch(0);
    session_->run(60, false);
    EXPECT_EQ(text("Title"), "Fly 100 m");
    EXPECT_EQ(text("Progress"), "0 / 100 m");
    EXPECT_EQ(text("Step"), "Step 1: Fly past the first flag")
        << "LV0's road map starts at its first flag";
    int last = 0;
    for (int second = 0; second < 12; ++second) {
        session_->run(60, false);
        // The target may step up during the flight, so each of the three grades is accepted.
        EXPECT_TRUE(std::regex_match(text("Progress"), std::regex(R"(\d+ / (100|150|200) m)")))
            << text("Progress");
        // Starting from 0, this also fails when the text is hidden, since count() is then -1.
        EXPECT_GE(count(), last) << "the best distance only grows";
        last = count();
    }
    EXPECT_GT(last, 40) << "the crash flies the rider well past the ramp";
}

TEST_F(LevelGoalRunTest, TheKillGoalCountsTheEnemiesWithTheRoadMapsNextStep) {
    launch(4);
    session_->run(60, false);
    ASSERT_TRUE(LevelGoalManager::instance);
    ASSERT_TRUE(EnemyControllerMission::instance());
    const std::string all = std::to_string(EnemyControllerMission::instance()->ValEnemyDie3);
    // Built from the map's own mission text and kept, so the end of the test can tell that the
    // step changed.
    const std::string first =
        "Step 1: " + LogicManager::instance()->CurrrentMap->MapMission.MissionMap.Mission1;
    EXPECT_EQ(text("Title"), LevelGoalManager::instance->goal.goalDisplayName);
    EXPECT_EQ(text("Progress"), "0 / " + all + " kills");
    EXPECT_EQ(text("Step"), first);
    session_->run(60 * 15, true);
    // The total is plain digits, so it goes into the pattern unescaped; only the kill count may
    // vary.
    EXPECT_TRUE(std::regex_match(text("Progress"), std::regex(R"(\d+ / )" + all + " kills")))
        << text("Progress");
    EXPECT_GT(count(), 0) << "the run knocks somebody down";
    EXPECT_NE(text("Step"), first) << "the road map moved on";
}

} // namespace
} // namespace wr

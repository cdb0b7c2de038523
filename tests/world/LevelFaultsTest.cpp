// Whole levels through the game's own loop, with their maps current as the map selection leaves
// them: the target range's box counts the rider once and pays within the level's own goal, the
// finale's board is the last road-map step and never moves the road map back, and a first visit's
// preview wakes nothing, and the training ground's flags are its road map's steps.
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Engine.h"
#include "progression/LevelGoalManager.h"
#include "run/GameManager.h"
#include "support/LevelRun.h"
#include "world/props/Ro.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFramesPerSecond = 60;
constexpr long kFrameLimit = 90 * kFramesPerSecond;

/// A session of LV`number` with its map current, started, playing `script` (by default the gas
/// held from half a second in), its preview seen unless `firstVisit`.
class LevelSession {
  public:
    explicit LevelSession(int number, const char* script = nullptr, bool firstVisit = false) {
        test::resetRunCounters();
        LaunchOptions o = test::gasHeldOptions(number, dir_);
        if (firstVisit) o.dataDir = (dir_.path() / "first-visit").string();
        if (script) o.inputScript = dir_.write("script.txt", script).string();
        session_ = std::make_unique<GameSession>(o);
        EXPECT_TRUE(session_->start());
        test::makeMapCurrent(number);
    }
    void runSeconds(double seconds) {
        session_->run(static_cast<long>(seconds * kFramesPerSecond), false);
    }
    void runToTheEnd() { session_->run(kFrameLimit, true); }
    Engine& engine() { return session_->engine(); }
    nlohmann::json report() const { return session_->report(); }

  private:
    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

/// Every body of the rider put at rest at `at`.
void dropRiderAt(Vec2 at) {
    GameObject* rider = GameManager::_instance->Player.get();
    ASSERT_TRUE(rider);
    for (Rigidbody2D* body : rider->getComponentsInChildren<Rigidbody2D>()) {
        body->setPosition(at);
        body->setVelocity({0, 0});
    }
}

TEST(LevelFaults, TheTargetRangesBoxCountsTheRiderOnceWithinTheLevelsGoal) {
    LevelSession level(10);
    level.runSeconds(2);
    GameObject* box = level.engine().find("Crate Box");
    ASSERT_TRUE(box);
    Vec3 p = box->transform().position();
    const LevelGoal before = LevelGoalManager::instance->goal;
    dropRiderAt({p.x, p.y + 1.5f});
    level.runSeconds(1);
    const Ro& ro = *box->getComponent<Ro>();
    EXPECT_EQ(ro.CountBox, 1) << "every limb of the rider is one thing in the box";
    EXPECT_TRUE(ro.isdavao1);
    EXPECT_FALSE(ro.isdavao2);
    const LevelGoal& goal = LevelGoalManager::instance->goal;
    EXPECT_EQ(goal.goalName, before.goalName);
    EXPECT_FLOAT_EQ(goal.goalReward, before.goalReward) << "the level's reward, not 1 per point";
    EXPECT_EQ(goal.progress, GoalProgress::completed);
}

TEST(LevelFaults, TheFinalesBoardIsTheLastStepAndTheRoadMapNeverGoesBack) {
    LevelSession level(14);
    level.runSeconds(8); // through the ring, the rocket caught and blown up
    ASSERT_EQ(level.report()["missions"], 2) << "ring and rocket";
    GameObject* bull = level.engine().find("Target/Bull");
    ASSERT_TRUE(bull);
    Vec3 p = bull->transform().position();
    dropRiderAt({p.x - 0.6f, p.y});
    level.runSeconds(3);
    nlohmann::json r = level.report();
    EXPECT_EQ(r["missions"], 3) << "the board is the last step";
    EXPECT_EQ(r["audio"]["sounds_started"].value("Win", 0), 3) << "one fanfare per step";
}

TEST(LevelFaults, TheFirstVisitsPreviewWakesNoEnemyAndSetsOffNoBomb) {
    // The bomb field's preview passes over a crew standing among bombs.
    LevelSession level(5, "0.1 tap brake\n", true);
    level.runSeconds(25);
    nlohmann::json r = level.report();
    EXPECT_EQ(r["state"], "before_gameplay") << "nothing was pressed";
    EXPECT_EQ(r["enemies_killed"], 0);
    EXPECT_EQ(r["missions"], 0);
    EXPECT_EQ(r["effects"].value("Explosion", 0), 0) << r["effects"];
}

TEST(LevelFaults, TheTrainingGroundsFlagsAreItsStepsTheLastForAnAimedJump) {
    struct Case {
        const char* style;
        const char* script;
        int steps;
    };
    const Case cases[] = {
        {"the gas alone passes the first flag", "0.5 press gas\n", 1},
        {"an aimed jump off the wall lands beyond the last",
         "0.5 press gas\n0.6 press Direc\n1.8 release Direc\n", 3},
    };
    for (const Case& c : cases) {
        LevelSession level(0, c.script);
        level.runToTheEnd();
        nlohmann::json r = level.report();
        EXPECT_EQ(r["state"], "after_gameplay") << c.style;
        EXPECT_EQ(r["missions"], c.steps) << c.style;
        EXPECT_EQ(r["events"].value("OnNoteRoadMap", 0), c.steps) << c.style;
    }
}

} // namespace
} // namespace wr

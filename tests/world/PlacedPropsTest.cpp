// Props placed in the levels, live in whole runs through the game's own loop with the maps
// current: the spinning crews roam their rectangles and an aimed jump bursts them, the canyon's
// arrow circle turns and then switches itself off, the volcano's boulders lie strewn along its
// floor, and the hills' sign turns under a right-button drag.
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Engine.h"
#include "support/LevelRun.h"
#include "world/enemies/AutoMove.h"
#include "world/enemies/EnemyController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wr {
namespace {

// A double, so that one frame can be written as 1.0 / kFramesPerSecond; with an integer 60 the
// later product would still work, but lengths of time computed from it would lose their fractions.
constexpr double kFramesPerSecond = 60;
constexpr long kFrameLimit = 90 * 60;
/// An input that starts nothing: the vehicle never moves.
constexpr const char* kNoDrive = "0.1 tap brake\n";
/// The gas held and the aim held 1.2 s: the low, flat jump off the wall.
constexpr const char* kAimedJump = "0.5 press gas\n1 press Direc\n2.2 release Direc\n";

/// A session of LV`number` with its map current and its preview seen, playing `script`.
class LevelSession {
  public:
    // The counters are cleared before the session exists, so a run starts from none of an earlier
    // run's totals. The map is made current only after start() has succeeded or failed, and before
    // the first frame is run.
    LevelSession(int number, const char* script) {
        test::resetRunCounters();
        LaunchOptions o = test::gasHeldOptions(number, dir_);
        o.inputScript = dir_.write("script.txt", script).string();
        session_ = std::make_unique<GameSession>(o);
        // A fatal ASSERT returns from its function and cannot stand in a constructor, so a failed
        // start is only recorded here.
        EXPECT_TRUE(session_->start());
        test::makeMapCurrent(number);
    }
    void runSeconds(double seconds) {
        // Rounded, not cut: 1.0 / 60 * 60 must give one frame even if the product falls just under
        // 1. Half a second gives 30 frames.
        session_->run(std::lround(seconds * kFramesPerSecond), false);
    }
    void runToTheEnd() { session_->run(kFrameLimit, true); }
    Engine& engine() { return session_->engine(); }
    GameObject& find(const std::string& path) {
        GameObject* o = engine().find(path);
        EXPECT_TRUE(o) << path;
        return *o;
    }
    nlohmann::json report() const { return session_->report(); }

  private:
    // Declared before the session, so it is destroyed after it: the directory holding the script
    // outlives the run that was given its path.
    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

// `name` serves three lookups: the crew itself and the corner objects "<name> Min" and "<name>
// Max". A new row needs all of them in its level. `crew` is the expected size of AutoMove's Enem.
struct SpinningCrew {
    int level;
    const char* name;
    size_t crew;
};

const SpinningCrew kSpinningCrews[] = {{1, "Spinner", 4}, {2, "Spinner", 4}, {5, "Sky Crew", 6}};

TEST(PlacedProps, SpinningCrewsRoamTheirRectanglesAndTurn) {
    for (const auto& c : kSpinningCrews) {
        SCOPED_TRACE("LV" + std::to_string(c.level) + " " + c.name);
        LevelSession level(c.level, kNoDrive);
        // The baseline is taken after a second of play, so the comparison is between two moments
        // of the running level and not with its placed pose.
        level.runSeconds(1);
        GameObject& crew = level.find(c.name);
        Vec3 was = crew.transform().position();
        float turned = crew.transform().angle();
        level.runSeconds(3);
        Vec3 now = crew.transform().position();
        // This is the straight distance between the two moments, with z left out, not the length
        // of the path.
        EXPECT_GT((now - was).xy().length(), 0.5f) << "it roams";
        EXPECT_NE(crew.transform().angle(), turned) << "it turns";
        Vec3 lo = level.find(std::string(c.name) + " Min").transform().position();
        Vec3 hi = level.find(std::string(c.name) + " Max").transform().position();
        EXPECT_TRUE(now.x >= lo.x && now.x <= hi.x && now.y >= lo.y && now.y <= hi.y)
            << "inside its rectangle: " << now.x << ", " << now.y;
        EXPECT_EQ(crew.getComponent<AutoMove>()->Enem.size(), c.crew) << "its crew rides along";
    }
}

TEST(PlacedProps, AnAimedJumpBurstsTheSpinningCrewOnTheWayToTheLastStep) {
    for (int number : {1, 2}) {
        SCOPED_TRACE("LV" + std::to_string(number));
        LevelSession level(number, kAimedJump);
        level.runToTheEnd();
        auto& move = *level.find("Spinner").getComponent<AutoMove>();
        EXPECT_TRUE(move.neverCol) << "burst";
        EXPECT_FALSE(move.ischeckwalk) << "stopped roaming";
        int fallen = 0;
        // Entries can be empty, so each is tested before its isdeath is read; a true result adds
        // 1.
        for (const auto& e : move.Enem)
            fallen += e && e->isdeath;
        // One fallen member is enough; the test does not ask for the whole crew.
        EXPECT_GT(fallen, 0);
        EXPECT_EQ(level.report()["missions"], 3);
    }
}

TEST(PlacedProps, TheCanyonsArrowCircleTurnsWhileTheRunStartsThenSwitchesItselfOff) {
    LevelSession level(2, kNoDrive);
    level.runSeconds(2);
    GameObject& circle = level.find("Aim Here");
    EXPECT_TRUE(circle.activeSelf());
    // The bound checks the direction too: the angle has to go negative, past -1.
    EXPECT_LT(circle.transform().angle(), -1.0f) << "turning";
    // Ten seconds in all. The reference taken at two seconds is used again, so the circle need not
    // be looked up once it is inactive.
    level.runSeconds(8);
    EXPECT_FALSE(circle.activeSelf()) << "its animation's end switched it off";
}

TEST(PlacedProps, TheVolcanosBouldersLieStrewnAlongItsFloor) {
    LevelSession level(5, kNoDrive);
    level.runSeconds(0.5);
    int boulders = 0;
    for (SpriteRenderer* sprite : level.engine().findObjectsOfType<SpriteRenderer>()) {
        GameObject& o = sprite->gameObject();
        // Searching backwards from position 0 can match only at the start of the name, so this
        // means "begins with Boulder". Those higher than y = -40 are not on the floor and are
        // passed over.
        if (o.name().rfind("Boulder", 0) != 0 || o.transform().position().y > -40) continue;
        ++boulders;
        EXPECT_GE(o.transform().position().x, 40);
        EXPECT_LE(o.transform().position().x, 306);
    }
    // Without this count the test would pass on a level where the loop matched nothing.
    EXPECT_GE(boulders, 5);
}

TEST(PlacedProps, TheHillsSignTurnsUnderARightButtonDrag) {
    constexpr int kRightButton = 1;
    LevelSession level(1, kNoDrive);
    level.runSeconds(0.5);
    GameObject& sign = level.find("Hills Sign");
    float width = sign.transform().localScale().x;
    // The pointer is placed and a frame run before the button goes down, so the drag that follows
    // is 30 pixels and not the jump from wherever the pointer was.
    Input::pointerMoved({100, 100});
    level.runSeconds(1.0 / kFramesPerSecond);
    Input::mouseButtonEvent(kRightButton, true);
    Input::pointerMoved({130, 100});
    level.runSeconds(1.0 / kFramesPerSecond);
    Input::mouseButtonEvent(kRightButton, false);
    EXPECT_LT(sign.transform().localScale().x, width - 0.01f) << "squeezed as it turns";
    // Read after the release but before another frame, this is the width that the next 30 pixels
    // of free motion must leave alone.
    float turned = sign.transform().localScale().x;
    Input::pointerMoved({160, 100});
    level.runSeconds(1.0 / kFramesPerSecond);
    EXPECT_FLOAT_EQ(sign.transform().localScale().x, turned) << "still once the button is up";
}

} // namespace
} // namespace wr

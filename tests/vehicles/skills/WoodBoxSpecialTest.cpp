// The special box: counts once when knocked away at speed 10 or more during play, completing
// the level's goal with its points, and not before play or when it moves slower.
#include "vehicles/skills/WoodBoxSpecial.h"
#include "core/EventDispatcher.h"
#include "progression/Level1GoalManager.h"
#include "support/PostsSince.h"
#include "vehicles/VehicleFixture.h"

namespace wr::test {
namespace {

class SpecialBox : public VehicleTest {
  protected:
    PostsSince posts; ///< moved to the start of each case's stretch
};

TEST_F(SpecialBox, CountsOnceWhenKnockedAwayFastDuringPlay) {
    struct Case {
        const char* what;
        GameState state;
        float speed;
        bool counts;
    };
    for (const Case& c : {Case{"fast during play", GameState::gameplay, 12, true},
                          Case{"just too slow", GameState::gameplay, 9.9f, false},
                          Case{"before play", GameState::before_gameplay, 12, false}}) {
        SCOPED_TRACE(c.what);
        restart();
        run().setGameState(c.state);
        auto& goals = engine().createObject("Goals").addComponent<Level1GoalManager>();
        goals.goal.goalName = "box";
        GameObject& box = engine().createObject("Special Box");
        auto& body = box.addComponent<Rigidbody2D>();
        body.setGravityScale(0);
        box.addComponent<BoxCollider2D>();
        auto& special = box.addComponent<WoodBoxSpecial>();
        special.Score = 50;
        step();
        posts.restart();
        for (int i = 0; i < 30; ++i) {
            body.setVelocity({c.speed, 0}); // it keeps moving fast
            step();
        }
        EXPECT_EQ(special.isGoal, c.counts);
        EXPECT_EQ(posts(EventID::OnPostScore), c.counts ? 1 : 0);
        EXPECT_EQ(posts(EventID::OnNoteRoadMap), c.counts ? 1 : 0);
        EXPECT_EQ(goals.goal.progress, c.counts ? GoalProgress::completed : GoalProgress::none);
        EXPECT_EQ(goals.goal.Stats.numStats, c.counts ? 50 : 0);
        EXPECT_EQ(goals.goal.goalName, "box");
    }
}

} // namespace
} // namespace wr::test

// Bombs, arrow traps, barriers and spike traps: the design's thresholds (5 x 40 does not arm a
// bomb, a spike contact of 1.5 does nothing), the pull towards a bomb, the fuse in game time,
// 8 arrows from 10 counted shots at 3 firing points, and the barrier's 3.75 s cycle.
#include "effects/SimplePool.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/WorldFixture.h"
#include "world/traps/ArrowController.h"
#include "world/traps/BarrierBlack.h"
#include "world/traps/TNTScipts.h"
#include "world/traps/TNTTimeScript.h"
#include "world/traps/TrapBehaviourScript1.h"
#include "world/traps/rotateArrow.h"

namespace wr {
namespace {

using test::WorldFixture;

// Contacts and trigger entries are handed straight to the components' handlers, so each test picks
// the exact damage value and frame and leaves neither to the simulation.
class TrapsTest : public WorldFixture {
  protected:
    /// A contact of damage value `damage` from `other` on the component `c`.
    template <class C> void hit(C& c, float damage, GameObject& other) {
        // The damage value becomes a sideways relative speed of one fifth: 40 gives a speed of 8,
        // and 1.5 gives 0.3. The contact's other fields keep their defaults.
        Collision col;
        col.gameObject = &other;
        col.relativeVelocity = {damage / 5, 0};
        c.onCollisionBegin(col);
    }
};

// The three bombs stand 20 apart, and each gets one contact.
TEST_F(TrapsTest, ABombArmsOnlyAboveItsThresholdAndOnlyTheFirstOfAFrame) {
    open("LV4", R"([{"name": "A", "components": [{"type": "TNTScipts"}]},
        {"name": "B", "position": [20, 0], "components": [{"type": "TNTScipts"}]},
        {"name": "C", "position": [40, 0], "components": [{"type": "TNTScipts"}]},
        {"name": "Rock"}])");
    engine().frame();
    hit(component<TNTScipts>("A"), 40, find("Rock"));
    EXPECT_FALSE(component<TNTScipts>("A").isActive) << "5 x 40 is not above 200";
    // A new frame has to start here. Without it, A's contact would still be the first of the
    // frame, and B's would be ignored whatever its strength.
    engine().frame();
    // 5 x 40.1 = 200.5, just above the 200 that left A unarmed. C is then hit in the same frame
    // with 5 x 100 = 500, so only the rule of one contact a frame can keep it from arming.
    hit(component<TNTScipts>("B"), 40.1f, find("Rock"));
    hit(component<TNTScipts>("C"), 100, find("Rock"));
    EXPECT_TRUE(component<TNTScipts>("B").isActive);
    EXPECT_FALSE(component<TNTScipts>("C").isActive) << "the second contact of a frame is ignored";
    engine().frame();
    EXPECT_TRUE(component<TNTScipts>("B").isIntantEx) << "explodes in the next frame";
    runSeconds(0.6);
    EXPECT_EQ(engine().find("B"), nullptr) << "removed 0.5 s after the explosion";
}

// Bomb and crate share the height 5 and lie 4 apart in x, so the pull has no vertical part. With
// mass 1 and no gravity, the crate's velocity equals the impulse it got.
TEST_F(TrapsTest, TheBlastPullsATargetTowardsTheBombByItsDistance) {
    open("LV4", R"([{"name": "Bomb", "position": [10, 5], "components": [{"type": "TNTScipts",
        "Target": ["Crate"]}]}, {"name": "Crate", "position": [6, 5], "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1},
        {"type": "BoxCollider2D", "size": [0.5, 0.5]}]}])");
    engine().frame();
    // Arming the bomb by hand skips the contact, and the next frame sets off the blast.
    component<TNTScipts>("Bomb").isActive = true;
    engine().frame();
    Vec2 v = component<Rigidbody2D>("Crate").velocity();
    // With r between 0.25 and 1, the speed lies between 4 x 0.25 = 1 and 4 x 1 = 4. The bounds are
    // a range because r isn't fixed, and the sign is positive because the bomb lies at the larger
    // x.
    EXPECT_GE(v.x, 4 * 0.25f - 1e-3f) << "an impulse of 4 x r, r from 0.25 to 1, towards the bomb";
    EXPECT_LE(v.x, 4 + 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-3f);
}

TEST_F(TrapsTest, TheFuseBurnsThreeSecondsOfGameTime) {
    for (float scale : {1.0f, 0.5f}) {
        // The fixture is rebuilt for each time scale, so the second pass starts with no bomb,
        // clock or scale left from the first. The framework's own TearDown then matches the last
        // SetUp.
        TearDown();
        SetUp();
        open("LV4", R"([{"name": "Bomb", "components": [{"type": "TNTTimeScript",
            "ColLayerMask": ["Player"]}]}, {"name": "Rider", "layer": "Player"}])");
        engine().frame();
        engine().setTimeScale(scale);
        auto& bomb = component<TNTTimeScript>("Bomb");
        hit(bomb, 1, find("Rider"));
        ASSERT_EQ(bomb.Target.size(), 1u) << "a touch on its layers adds the body";
        // Dividing by the scale turns game time into running time. At 0.5 the test runs 5.8 s,
        // which is 2.9 s of game time, then 0.4 s more to reach 3.1, so the fuse has to end
        // between the two checks.
        runSeconds(2.9 / scale);
        EXPECT_FALSE(bomb.isIntantEx) << scale;
        runSeconds(0.2 / scale);
        EXPECT_TRUE(bomb.isIntantEx) << scale;
        EXPECT_NE(engine().find("Bomb"), nullptr) << "stays, hidden, until touched again";
    }
}

// The pool buffers only 2 arrows, so most of the 8 have to be made on demand. The shot counter and
// the number of arrows are checked apart because they differ.
TEST_F(TrapsTest, ThreeFiringPointsGiveEightArrowsFromTenShots) {
    dir_.write("Effects/Arrow.json", R"({"name": "Arrow", "children": [{"name": "Shaft",
        "components": [{"type": "Rigidbody2D", "mass": 0.4}, {"type": "BoxCollider2D",
        "size": [1, 0.1]}, {"type": "rotateArrow"}]}]})");
    open("LV4", R"([{"name": "Pool", "components": [{"type": "SimplePool",
        "objectTemplates": ["Effects/Arrow"], "amountToBuffer": [2]}]},
        {"name": "Trap", "components": [{"type": "ArrowController", "layercol": ["Player"],
         "PositionArrow": ["P0", "P1", "P2"]}, {"type": "BoxCollider2D", "isTrigger": true}]},
        {"name": "P0", "position": [0, 20]}, {"name": "P1", "position": [5, 20]},
        {"name": "P2", "position": [10, 20]}, {"name": "Rider", "layer": "Player"}])");
    engine().frame();
    auto& trap = component<ArrowController>("Trap");
    Collider* rider = nullptr;
    // The rider gets its collider only now, after the first frame, and the pointer is kept so that
    // the same body can enter again below.
    trap.onTriggerBegin(*(rider = &find("Rider").addComponent<BoxCollider2D>()));
    runSeconds(6);
    EXPECT_EQ(trap.numcountArrow, 10);
    EXPECT_FALSE(trap.Action);
    EXPECT_EQ(engine().findObjectsOfType<rotateArrow>().size(), 8u);
    // A second entry after the volley must leave the count at 8. One second is enough for a
    // rearmed trap to show itself.
    trap.onTriggerBegin(*rider);
    runSeconds(1);
    EXPECT_EQ(engine().findObjectsOfType<rotateArrow>().size(), 8u) << "the trap never rearms";
}

TEST_F(TrapsTest, TheBarrierRestsDownTwoAndAHalfSecondsAndStaysUpOneAndAQuarter) {
    open("LV4", R"([{"name": "Barrier", "components": [{"type": "BarrierBlack", "pos1": "Top"}]},
        {"name": "Top", "position": [0, 4]}])");
    auto& b = component<BarrierBlack>("Barrier");
    // The waits add up to 2.45, 2.55, 3.70 and 3.80 s from the opening of the level, so each
    // change of state, at 2.5 and 3.75 s, is caught within a tenth of a second. An extra frame
    // before the first wait would eat into that margin.
    runSeconds(2.45);
    EXPECT_FALSE(b.isUp);
    runSeconds(0.1);
    EXPECT_TRUE(b.isUp);
    runSeconds(1.15);
    EXPECT_TRUE(b.isUp);
    EXPECT_GT(find("Barrier").transform().position().y, 3);
    runSeconds(0.1);
    EXPECT_FALSE(b.isUp) << "a 3.75 s cycle";
}

// The crate sits at (0, 2), straight above the spikes at the origin, which makes the direction u
// between them (0, 1). The shove comes out at a right angle to it.
TEST_F(TrapsTest, ASpikeContactAboveOneAndAHalfShovesSidewaysFromAbove) {
    open("LV4", R"([{"name": "Spikes", "components": [{"type": "TrapBehaviourScript1",
        "LayerCollision": ["Obstacle"]}]}, {"name": "Crate", "position": [0, 2], "layer":
        "Obstacle", "components": [{"type": "Rigidbody2D", "gravityScale": 0, "mass": 1},
        {"type": "BoxCollider2D", "size": [0.5, 0.5]}]}])");
    engine().frame();
    auto& trap = component<TrapBehaviourScript1>("Spikes");
    auto& body = component<Rigidbody2D>("Crate");
    hit(trap, 1.5f, find("Crate"));
    engine().frame();
    // The velocity can be compared exactly because the crate has no gravity and nothing else
    // touches it.
    EXPECT_EQ(body.velocity(), Vec2{}) << "1.5 does nothing";
    hit(trap, 1.6f, find("Crate"));
    engine().frame();
    EXPECT_GT(body.velocity().x, 0) << "u = (0, 1) pushes along +x";
    EXPECT_NEAR(body.velocity().y, 0, 1e-4f);
}

TEST_F(TrapsTest, AnArrowInTheGroundStaysFiveAndAHalfRealSecondsThenFadesInTwo) {
    open("LV4", R"([{"name": "Ground", "layer": "Ground"}, {"name": "Arrow", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 0.1]},
        {"type": "SpriteRenderer"}, {"type": "rotateArrow", "_LayerColl": ["Ground"]}]}])");
    engine().frame();
    auto& arrow = component<rotateArrow>("Arrow");
    hit(arrow, 10, find("Ground"));
    EXPECT_TRUE(arrow.CollisionOccurred);
    EXPECT_TRUE(component<Rigidbody2D>("Arrow").isKinematic());
    // Times since the hit are 5.45, 6.5 and 7.6 s. At 6.5 the arrow has faded for 1 s, so its
    // alpha is 1 - 0.5 = 0.5, and at 7.6 it's past the end of the fade at 7.5.
    runSeconds(5.45);
    EXPECT_FLOAT_EQ(arrow.alpha, 1) << "waits 5.5 s of real time";
    runSeconds(1.05);
    EXPECT_NEAR(arrow.alpha, 0.5f, 0.02f) << "loses half its opacity a second";
    runSeconds(1.1);
    EXPECT_EQ(engine().find("Arrow"), nullptr) << "gone after 2 s of fading";
}

} // namespace
} // namespace wr

// Enemy stickmen: the first contact decides (2.5 x damage value against the kill threshold),
// the fall under gravity, the weak fourth joint, the mission's kill tiers (also for an enemy
// knocked down by another) and the camera's waking and sleeping of far enemies.
#include "core/EventDispatcher.h"
#include "core/RoadType.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "progression/Level1GoalManager.h"
#include "run/GameManager.h"
#include "support/PostsSince.h"
#include "world/WorldFixture.h"
#include "world/enemies/AIMove.h"
#include "world/enemies/AutoMove.h"
#include "world/enemies/EnemyController.h"
#include "world/enemies/EnemyControllerMission.h"
#include "world/enemies/EnemyCpn.h"
#include "world/enemies/StickmanEnemyPhysicController.h"
#include "world/enemies/StickmanEnemyPhysicLimb.h"
#include "world/enemies/TriggerEnemy.h"
#include "world/enemies/WayPoints.h"

#include <string>

namespace wr {
namespace {

using test::WorldFixture;

/// An enemy of `limbs` bodies in a chain (each joined to the one before), at x.
std::string enemyJson(const std::string& name, float x, int limbs, bool mission = false) {
    // The loop starts at 1 because the torso is the first body. With limbs at 3 and the name
    // Enemy, L1 is joined to Enemy/Torso and L2 to Enemy/L1: three bodies, two joints. With limbs
    // at 1 there is only the torso.
    std::string children;
    for (int i = 1; i < limbs; ++i)
        children += R"(,{"name": "L)" + std::to_string(i) + R"(", "position": [)" +
                    std::to_string(x) + ", " + std::to_string(i) + R"(], "layer": 11,
            "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.3, 0.8]},
            {"type": "HingeJoint2D", "connectedBody": ")" +
                    name + (i == 1 ? std::string("/Torso") : "/L" + std::to_string(i - 1)) +
                    R"("}]})";
    // The result is one bare object, so callers add the brackets and commas. Its last closing
    // bracket ends the children list, and one test below relies on that to insert another child.
    return R"({"name": ")" + name + R"(", "tag": "Enemy", "position": [)" + std::to_string(x) +
           R"(, 0], "components": [{"type": "EnemyController",
        "isCheckMission": )" +
           (mission ? "true" : "false") + R"(}], "children": [
        {"name": "Torso", "layer": 11,
         "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.5, 1]},
                        {"type": "EnemyCpn", "layerPlayer": [9]}]})" +
           children + "]}";
}

// Opens no level itself: each test loads its own small scene, then runs a frame before it touches
// the components. Contacts are handed straight to the handlers, so damage values are exact and do
// not depend on a simulated collision.
class EnemyTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Restarted after the base set-up, so that events posted there are not counted.
        since_.restart();
    }
    EnemyController& enemy(const std::string& name = "Enemy") {
        return component<EnemyController>(name);
    }
    /// A contact of damage value `damage` (5 x relative speed) on the enemy's torso.
    void hit(const std::string& name, float damage, GameObject* other = nullptr) {
        // Works backwards from the wanted damage: 40 becomes a relative speed of 8. Without
        // another object given, the scene must contain one named Hammer.
        Collision c;
        c.gameObject = other ? other : &find("Hammer");
        c.relativeVelocity = {damage / 5, 0};
        component<EnemyCpn>(name + "/Torso").onCollisionBegin(c);
        engine().frame(); // the contact lock clears at the end of the frame
    }
    long posts(EventID id) { return since_(id); }
    test::PostsSince since_; ///< from the end of the set-up
};

TEST_F(EnemyTest, TheFirstContactDecidesAndOnlyAboveTheThresholdKills) {
    // A second value of 0 means no second hit. At 2.5 times the damage, 40 gives exactly 100 and
    // the enemy survives, while 40.1 gives 100.25 and kills. In the other two cases a weak first
    // hit protects the enemy from a later one that would have killed.
    struct Case {
        float first, second;
        bool killed;
    } cases[] = {{40, 400, false}, {40.1f, 0, true}, {10, 40.1f, false}};
    for (const auto& c : cases) {
        // The fixture is rebuilt by hand for a fresh enemy and goal in each case; the framework
        // tears down the last one.
        TearDown();
        SetUp();
        open("LV4", "[" + enemyJson("Enemy", 0, 3) + R"(, {"name": "Hammer"},
            {"name": "Goal", "components": [{"type": "Level1GoalManager"}]}])");
        engine().frame();
        hit("Enemy", c.first);
        if (c.second > 0) hit("Enemy", c.second);
        // Set in all three cases: the first contact is used up whether or not it killed.
        EXPECT_TRUE(enemy().isColled);
        EXPECT_EQ(enemy().isdeath, c.killed) << c.first << " then " << c.second;
        const LevelGoal& goal = LevelGoalManager::instance->goal;
        EXPECT_EQ(goal.progress == GoalProgress::completed, c.killed);
        EXPECT_EQ(goal.Stats.numStats, c.killed ? 30 : 0);
    }
}

TEST_F(EnemyTest, FloatsUntilKnockedFastThenFallsAndIsSwitchedOffTenSecondsLater) {
    open("LV4", "[" + enemyJson("Enemy", 0, 3) + "]");
    engine().frame();
    EnemyController& e = enemy();
    // Torso, L1 and L2.
    ASSERT_EQ(e.ListRigi.size(), 3u);
    EXPECT_FLOAT_EQ(e.ListRigi[0]->gravityScale(), 0) << "an enemy floats";
    EXPECT_FLOAT_EQ(e.ListRigi[0]->mass(), EnemyController::kBodyMass);
    engine().runFrames(30);
    EXPECT_FALSE(e.isaddgravity);
    // Every body gets the speed, so the result does not depend on which of them the enemy
    // measures.
    for (auto& b : e.ListRigi)
        b->setVelocity({2.3f, 0}); // squared speed 5.29
    engine().frame();
    EXPECT_TRUE(e.isaddgravity);
    EXPECT_FLOAT_EQ(e.ListRigi[2]->gravityScale(), 2.5f);
    // The waits straddle the limit: still on at about 9.9 s, off at about 10.1 s.
    runSeconds(9.9);
    EXPECT_TRUE(find("Enemy").activeSelf());
    runSeconds(0.2);
    EXPECT_EQ(engine().find("Enemy"), nullptr) << "switched off after 10 s of real time";
}

TEST_F(EnemyTest, OnlyTheFourthOfMoreThanThreeJointsIsWeak) {
    // Six bodies make five joints and four bodies make three, so the two enemies lie on either
    // side of the more-than-three rule.
    open("LV4", "[" + enemyJson("Many", 0, 6) + "," + enemyJson("Few", 5, 4) + "]");
    engine().frame();
    auto& many = component<EnemyController>("Many")._HingleJoin;
    ASSERT_EQ(many.size(), 5u);
    // Index 3 is the fourth joint, the one that ties L4 to L3.
    for (size_t i = 0; i < many.size(); ++i)
        EXPECT_FLOAT_EQ(many[i]->breakForce(), i == 3 ? 1000 : 10000) << i;
    for (auto& j : component<EnemyController>("Few")._HingleJoin)
        EXPECT_FLOAT_EQ(j->breakForce(), 10000) << "three joints keep the full force";
}

TEST_F(EnemyTest, TheMissionReportsEachKillTierOnceAndTierThreeEndsIt) {
    std::string enemies;
    for (int i = 0; i < 6; ++i)
        enemies += enemyJson("E" + std::to_string(i), 3.0f * static_cast<float>(i), 2, true) + ",";
    open("LV4", "[" + enemies + R"({"name": "Hammer"}, {"name": "Mission", "components": [
        {"type": "EnemyControllerMission", "ValEnemyDie1": 1, "ValEnemyDie2": 3,
         "ValEnemyDie3": 5}]}])");
    engine().frame();
    std::vector<int> tiers;
    EventListener l{this, typeid(EnemyTest), "tiers", [&tiers](const EventParam& p) {
                        // A post that carries no RoadType is recorded as None, so it would show up
                        // in the list and fail the comparison.
                        tiers.push_back(
                            static_cast<int>(p.get<RoadType>().value_or(RoadType::None)));
                    }};
    EventDispatcher::instance()->RegisterListener(EventID::OnNoteRoadMap, l);
    // Damage 100 is far above the kill threshold, so each hit kills. The tiers fall on the first,
    // third and fifth kill; the second and fourth post nothing, and the sixth comes after the
    // mission has ended.
    for (int i = 0; i < 6; ++i)
        hit("E" + std::to_string(i), 100);
    EXPECT_EQ(tiers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(component<EnemyControllerMission>("Mission").Count, 5) << "the sixth is not counted";
    // The handler refers to the local list of tiers, so it must be removed before that list goes
    // out of scope.
    EventDispatcher::instance()->RemoveListener(EventID::OnNoteRoadMap, l);
}

TEST_F(EnemyTest, AnEnemyKnockedDownByAnotherCountsForTheMissionAtOnce) {
    std::string enemies;
    for (int i = 0; i < 3; ++i) {
        std::string e = enemyJson("E" + std::to_string(i), 3.0f * static_cast<float>(i), 1, true);
        // Inserting before the last closing bracket puts Touch into the enemy's children, beside
        // Torso, which is why it is found under E0/Touch and so on.
        e.insert(e.rfind(']'), R"(,{"name": "Touch", "components": [{"type": "BoxCollider2D",
            "isTrigger": true}, {"type": "TriggerEnemy"}]})");
        enemies += e + ",";
    }
    open("LV4", "[" + enemies + R"({"name": "Mate", "tag": "Enemy_Enemy", "components": [
        {"type": "BoxCollider2D"}]}, {"name": "Mission", "components": [
        {"type": "EnemyControllerMission", "ValEnemyDie1": 1, "ValEnemyDie2": 2,
         "ValEnemyDie3": 3}]}])");
    engine().frame();
    // The same mate touches all three enemies in turn, and none of them receives a hit on the
    // torso.
    Collider& mate = *find("Mate").getComponent<Collider>();
    for (int i = 0; i < 3; ++i) {
        component<TriggerEnemy>("E" + std::to_string(i) + "/Touch").onTriggerBegin(mate);
        engine().frame(); // the trigger lock clears at the end of the frame
    }
    // With tiers at 1, 2 and 3, each kill reaches a new one, so three kills give three posts.
    EXPECT_EQ(component<EnemyControllerMission>("Mission").Count, 3);
    EXPECT_EQ(posts(EventID::OnNoteRoadMap), 3) << "one step per tier";
}

TEST_F(EnemyTest, ALimbFlashIsNotRestartedAndTheBonesFlashAgainAfterARealSecond) {
    open("LV4", R"([{"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "Arm", "components": [{"type": "SpriteRenderer"},
         {"type": "StickmanEnemyPhysicLimb", "normalLimbColor": [0, 0, 0, 1]},
         {"type": "StickmanEnemyPhysicController", "bones": "Arm/bones"}],
         "children": [{"name": "bones", "components": [{"type": "SpriteRenderer"}]}]},
        {"name": "Hammer"}])");
    GameManager::_instance->setGameState(GameState::gameplay);
    engine().frame();
    auto& limb = component<StickmanEnemyPhysicLimb>("Arm");
    auto& ctrl = component<StickmanEnemyPhysicController>("Arm");
    // Hands the controller a ready-made contact between the arm and the hammer, naming the limb
    // that was struck.
    auto strike = [&] {
        Collision c;
        c.gameObject = &find("Hammer");
        c.relativeVelocity = {10, 0}; // limb damage 250, above the threshold of 100
        ctrl.GetLimbCollisionDamage(
            {c, Ref<GameObject>(&find("Arm")), Ref<GameObject>(&find("Hammer"))}, limb);
    };
    strike();
    // Kept so that the later comparison can tell the same running flash from a new one.
    RoutineHandle flash = limb.damageColorAnimation;
    EXPECT_TRUE(flash);
    EXPECT_TRUE(ctrl.isDisplaybones);
    EXPECT_EQ(ctrl.bonesSprite->color, (Color{1, 1, 1, 1})) << "the bones flash white";
    engine().frame();
    // Asking again while the flash runs returns an empty handle, and the limb goes on holding the
    // first one.
    EXPECT_FALSE(limb.DamageColorAnimation({0, 0, 0, 1}, {1, 0, 0, 1}, 0.1f, 0.5f))
        << "a running flash is not restarted";
    EXPECT_EQ(limb.damageColorAnimation, flash);
    // Checked at about 0.9 s and 1.1 s, on either side of the one-second lock.
    runSeconds(0.9);
    EXPECT_TRUE(ctrl.isDisplaybones);
    runSeconds(0.2);
    EXPECT_FALSE(ctrl.isDisplaybones) << "the bones may flash again after 1 s of real time";
}

class AIMoveTest : public WorldFixture {};

TEST_F(AIMoveTest, WakesNearEnemiesKeepsTheMiddleBandAndSleepsFarOnes) {
    // The distance is the product of the two arguments: 10 x 1.5 = 15.
    EXPECT_FLOAT_EQ(AIMove::ActivationDistance(10, 1.5f), 15);
    // With the camera at x = 0 and a distance of 15, the enemies at 14, 20 and 26 fall into the
    // three bands: awake below 15, unchanged from 15 to 25, asleep beyond 25.
    open("LV4", "[" + enemyJson("Near", 14, 2) + "," + enemyJson("Middle", 20, 2) + "," +
                    enemyJson("Far", 26, 2) + R"(,
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera",
         "orthographicSize": 10}]}, {"name": "AI", "components": [{"type": "AIMove"}]}])");
    auto& ai = component<AIMove>("AI");
    // The pointer is taken while the enemy is still active, because a lookup by name does not
    // return a sleeping one.
    GameObject* middle = engine().find("Middle");
    engine().runFrames(3);
    EXPECT_FALSE(ai.inited) << "waits for the rider";
    engine().createObject("Rider").setTag("Player");
    engine().runFrames(2);
    ASSERT_TRUE(ai.inited);
    // Fixed by hand once initialised, so the bands do not depend on the shape of the test's view.
    ai.distanceToActivate = 15;
    engine().frame();
    EXPECT_NE(engine().find("Near"), nullptr);
    EXPECT_FALSE(middle->activeSelf()) << "between 15 and 25 an enemy keeps its state";
    EXPECT_EQ(engine().find("Far"), nullptr);
    // The middle enemy was asleep and stayed so; woken by hand, it must stay awake through a frame
    // as well. Together the two checks show that the band changes neither state.
    middle->setActive(true);
    engine().frame();
    EXPECT_TRUE(middle->activeSelf());
    // Counted while Near and Middle are awake, with two bodies each. Moving the camera to -20 puts
    // them 34 and 40 away, so both fall asleep and four bodies leave.
    int awakeBodies = PhysicsWorld::current()->bodyCount();
    find("Main Camera").transform().setPosition({-20, 0, 0});
    engine().frame();
    EXPECT_FALSE(middle->activeSelf()) << "40 units away: asleep";
    EXPECT_EQ(PhysicsWorld::current()->bodyCount(), awakeBodies - 4)
        << "sleeping enemies' bodies leave the world";
}

TEST_F(AIMoveTest, AGroupAtTheOriginPicksItsFirstDestinationReversingItsSpin) {
    // Group has no position, so it starts at the origin. Flyer is active, but its index of 1 is
    // already past the end of a list with one entry.
    open("LV4", R"([{"name": "Min", "position": [2, 2]}, {"name": "Max", "position": [4, 3]},
        {"name": "Group", "components": [{"type": "AutoMove", "Min": "Min", "Max": "Max",
         "zspeed": 90}]}, {"name": "Flyer", "position": [1, 1], "components": [
         {"type": "WayPoints", "wayPointList": ["Min"], "currentWayPoint": 1, "isactive": true}]}])");
    engine().frame();
    auto& group = component<AutoMove>("Group");
    EXPECT_FLOAT_EQ(group.zspeed, -90);
    // The destination is only required to lie between Min and Max, here 2 to 4 in x, and not at an
    // exact point.
    EXPECT_GE(group.TargetPos.x, 2);
    EXPECT_LE(group.TargetPos.x, 4);
    engine().runFrames(30);
    EXPECT_EQ(find("Flyer").transform().position(), Vec3(1, 1, 0)) << "past its list: never moves";
}

} // namespace
} // namespace wr

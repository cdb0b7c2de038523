// The rocket ride: the ride zone catches the rider once and sets the rocket off, the flames
// light when it flies, the explosion happens once (with or without a rider), and the released
// rider falls as a ragdoll again. A hand's grip holds once, rests while the rider is carried
// and goes with the rocket.
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/GameManager.h"
#include "stickman/PlayerController.h"
#include "vehicles/rocket/StickmanHandGrabRocket.h"
#include "vehicles/rocket/rocketConfigPlayer.h"
#include "vehicles/rocket/rocketController.h"
#include "world/WorldFixture.h"
#include "world/enemies/WayPoints.h"

namespace wr {
namespace {

using test::WorldFixture;

// Builds a small level from JSON text and then calls the trigger handlers directly with chosen
// colliders, so a contact happens at a known moment. Each test opens the level with rocket(),
// fires one or more contacts, lets frames run where motion matters and reads the scene. Tests that
// use controller() or rocketObject() call remember() first, because both follow the kept reference
// without a null check. That reference is also how they read the rocket once it has been switched
// off.
class RocketTest : public WorldFixture {
  protected:
    void rocket(bool withRider) {
        // The level's pool names this template, so its file has to exist before open() loads the
        // level.
        dir_.write("Effects/Explosion 1.json", R"({"name": "Explosion 1"})");
        std::string rider = withRider ? R"(, {"name": "GameManager", "components": [
            {"type": "GameManager"}]},
            {"name": "Rider", "tag": "Player", "layer": "Player", "position": [-5, 3],
             "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"},
             {"type": "PlayerController",
              "Gravity": 1}], "children": [{"name": "Arm", "layer": "Player", "components": [
             {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}]})"
                                      : "";
        // The seat zone lies at (0, 11) and the rider starts at (-5, 3), clear of it; Rock and
        // Hill lie well off the path from (0, 10) to W1 at (30, 10). Contacts thus come from the
        // tests' own calls.
        open("LV4", R"([{"name": "Pool", "components": [{"type": "SimplePool",
            "objectTemplates": ["Effects/Explosion 1"], "amountToBuffer": [2]}]},
            {"name": "W1", "position": [30, 10]},
            {"name": "Rocket", "position": [0, 10], "components": [
             {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D",
              "isTrigger": true}, {"type": "WayPoints", "wayPointList": ["W1"], "speed": 9},
             {"type": "rocketController", "layersEnems": ["Ground", "Obstacle"],
              "positionConfig": "Rocket/Seat", "particles": ["Rocket/Flame"]}],
             "children": [{"name": "Seat", "position": [0, 1], "components": [
              {"type": "BoxCollider2D", "isTrigger": true}, {"type": "rocketConfigPlayer"}]},
              {"name": "Flame", "position": [-1, 0]}]},
            {"name": "Rock", "layer": "Obstacle", "position": [50, 0], "components": [
             {"type": "BoxCollider2D"}]},
            {"name": "Hill", "layer": "Ground", "position": [60, 0], "components": [
             {"type": "BoxCollider2D"}]})" +
                        rider + "]");
        engine().frame();
        if (withRider) {
            auto& run = component<GameManager>("GameManager");
            // The level text gives GameManager no fields, so its links to the rider are filled by
            // hand. Without a rider the level has no GameManager at all.
            run.Player.reset(&find("Rider"));
            run._PlayerCtrl.reset(&component<PlayerController>("Rider"));
        }
    }
    rocketController& controller() { return *rocketObject().getComponent<rocketController>(); }
    GameObject& rocketObject() { return *rocketRef_; }
    Collider& collider(const std::string& name) { return *find(name).getComponent<Collider>(); }
    int explosions() {
        int n = 0;
        engine().forEachObject([&](GameObject& o) {
            // The pool is asked for two copies, so a second explosion would have one to show.
            // Counting active objects leaves out copies that still wait in the pool.
            if (o.name() == "Explosion 1" && o.activeInHierarchy()) ++n;
        });
        return n;
    }
    void remember() { rocketRef_.reset(&find("Rocket")); }
    Ref<GameObject> rocketRef_;
};

TEST_F(RocketTest, WithoutARiderItOnlyExplodesOnceAndVanishes) {
    rocket(false);
    remember();
    EXPECT_FALSE(rocketObject().findChild("Flame")->activeSelf())
        << "the flames wait for the flight";
    controller().onTriggerBegin(collider("Rock"));
    // No frame runs between the calls, and the layers of both objects are listed in layersEnems,
    // so the second contact would count if the first had not already set the rocket off.
    controller().onTriggerBegin(collider("Hill"));
    EXPECT_EQ(explosions(), 1) << "several targets in one step explode it once";
    EXPECT_TRUE(controller().isbombed);
    EXPECT_FALSE(rocketObject().activeSelf());
}

TEST_F(RocketTest, TheZoneCatchesTheRiderOnceAndTheRocketTakesOff) {
    rocket(true);
    remember();
    auto& seat = component<rocketConfigPlayer>("Rocket/Seat");
    // The arm is on the Player layer but has no tag, so a check by layer would wrongly accept it.
    seat.onTriggerBegin(collider("Rider/Arm"));
    EXPECT_FALSE(seat.isconfiged) << "only the object tagged Player counts";
    seat.onTriggerBegin(collider("Rider"));
    ASSERT_TRUE(seat.isconfiged);
    GameObject& rider = *engine().find("Rocket/Seat/Rider");
    EXPECT_EQ(rider.parent(), &find("Rocket/Seat")) << "carried by the zone";
    // The rider stood at x = -5 and no frame has run since, so 0 means the catch itself moved it
    // onto the seat.
    EXPECT_NEAR(rider.transform().position().x, 0, 1e-4f);
    EXPECT_TRUE(rider.getComponent<Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(rocketObject().getComponent<WayPoints>()->isactive);
    seat.onTriggerBegin(collider("Rocket/Seat/Rider"));
    engine().runFrames(30);
    EXPECT_TRUE(rocketObject().findChild("Flame")->activeSelf()) << "flames on once it flies";
    EXPECT_GT(rocketObject().transform().position().x, 1);
    EXPECT_NEAR(rider.transform().position().x, rocketObject().transform().position().x, 1e-3f);
}

TEST_F(RocketTest, TheExplosionDropsTheRiderAsARagdollAtRest) {
    rocket(true);
    remember();
    component<rocketConfigPlayer>("Rocket/Seat").onTriggerBegin(collider("Rider"));
    engine().runFrames(10);
    controller().onTriggerBegin(collider("Rock"));
    GameObject* rider = engine().find("Rider");
    ASSERT_NE(rider, nullptr) << "detached from the rocket";
    EXPECT_FALSE(rocketObject().activeSelf());
    // The release has to reach the child bodies too: an arm left kinematic or weightless would
    // hold up the ragdoll.
    for (const char* part : {"Rider", "Rider/Arm"}) {
        auto& body = component<Rigidbody2D>(part);
        EXPECT_FALSE(body.isKinematic()) << part;
        EXPECT_FLOAT_EQ(body.gravityScale(), 1) << part;
        EXPECT_FLOAT_EQ(body.velocity().length(), 0) << part;
    }
}

TEST_F(RocketTest, AFlightEndingAtItsLastWaypointDropsTheRiderBeforeTheRocketHides) {
    rocket(true);
    remember();
    component<rocketConfigPlayer>("Rocket/Seat").onTriggerBegin(collider("Rider"));
    runSeconds(4);
    EXPECT_FALSE(rocketObject().activeSelf()) << "30 units at 9 per second: the flight is over";
    GameObject* rider = engine().find("Rider");
    ASSERT_NE(rider, nullptr) << "left in the scene, not hidden with the rocket";
    // The flight takes 30 / 9 = 3.3 s, leaving about 0.7 s of falling. A rider who kept the
    // rocket's speed would be some 6 units further on by now.
    EXPECT_NEAR(rider->transform().position().x, 30, 0.5f);
    EXPECT_FALSE(component<Rigidbody2D>("Rider").isKinematic());
}

TEST_F(RocketTest, AHandGrabsTheFirstBodyOfItsLayersOnce) {
    rocket(true);
    auto& hand = find("Rider/Arm").addComponent<StickmanHandGrabRocket>();
    // Bit 12 is the layer of Rock, as the calls below show, and not that of Hill.
    hand.layers = LayerMask(1u << 12);
    hand.onTriggerBegin(collider("Hill"));
    EXPECT_FALSE(hand.grabed) << "not on its layers";
    find("Rock").addComponent<Rigidbody2D>();
    hand.onTriggerBegin(collider("Rock"));
    hand.onTriggerBegin(collider("Rock"));
    auto joints = find("Rider/Arm").getComponents<HingeJoint2D>();
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_FLOAT_EQ(joints[0]->breakForce(), 20000);
    EXPECT_EQ(joints[0]->connectedBody(), find("Rock").getComponent<Rigidbody2D>());
}

TEST_F(RocketTest, AGripRestsWhileTheRiderIsCarriedAndGoesWithTheRocket) {
    rocket(true);
    remember();
    auto& hand = find("Rider/Arm").addComponent<StickmanHandGrabRocket>();
    hand.SetIsGrabMobile(component<Rigidbody2D>("Rocket"));
    ASSERT_NE(hand.grip(), nullptr);
    EXPECT_TRUE(hand.grip()->enabled()) << "a free hand holds on";
    component<rocketConfigPlayer>("Rocket/Seat").onTriggerBegin(collider("Rider"));
    runSeconds(0.5);
    ASSERT_NE(hand.grip(), nullptr);
    EXPECT_FALSE(hand.grip()->enabled()) << "the carried rider's hand holds nothing";
    Vec3 flown = rocketObject().transform().position();
    // W1 is at the rocket's own height, so the flight is level and covers 9 x 0.5 = 4.5 units. A
    // pull from the grip would show in either coordinate.
    EXPECT_NEAR(flown.x, 9 * 0.5f, 0.2f) << "the grip does not drag the flown rocket";
    EXPECT_NEAR(flown.y, 10, 0.05f);
    controller().onTriggerBegin(collider("Rock"));
    engine().runFrames(2);
    EXPECT_EQ(hand.grip(), nullptr) << "the grip goes with the vanished rocket";
    // Passes when no joint is left as well as when one remains without a connected body.
    for (auto* joint : find("Rider/Arm").getComponents<HingeJoint2D>())
        EXPECT_EQ(joint->connectedBody(), nullptr);
    float y = find("Rider").transform().position().y;
    runSeconds(0.5);
    // Half a second of free fall is about 1.2 units, so 0.5 leaves room for a slower start.
    EXPECT_LT(find("Rider").transform().position().y, y - 0.5f) << "the released rider falls";
}

} // namespace
} // namespace wr

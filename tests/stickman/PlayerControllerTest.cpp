// The rider's body controller: the throw-out push on a wall hit, who gets thrown, leaving the
// vehicle through its trigger, and the grip that lets go above its force.
#include "RiderFixture.h"

#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace wr::test {
namespace {

/// Pulls every body of the rider towards -x with a force growing by `ramp` newtons a step,
/// and notes the grip reaction seen before each step.
class Puller : public Component {
  public:
    float ramp = 2;
    float pull = 0;
    std::vector<Ref<Rigidbody2D>> bodies;
    Ref<HingeJoint2D> grip;
    float lastGripReaction = 0;
    void onFixedUpdate() override {
        if (grip) lastGripReaction = grip->reactionForce().length();
        pull += ramp;
        for (auto& b : bodies)
            if (b) b->addForce({-pull, 0});
    }
};

/// Hears the joint break on a hand.
class BreakListener : public Component {
  public:
    float force = -1;
    void onJointBroken(float f) override { force = f; }
};

class RiderBody : public RiderTest {
  protected:
    /// The rider floating without gravity, its hands on a vehicle body that does not move.
    Rigidbody2D& gripVehicle() {
        GameObject& car = engine().createObject("Car");
        car.transform().setPosition(kFarAway + Vec3(6, 0, 0));
        auto& body = car.addComponent<Rigidbody2D>();
        body.setBodyType(RigidbodyType2D::Kinematic);
        ctrl().SetHandControl(body, true);
        return body;
    }
    void weightless() {
        ctrl().setGravity(0);
        ctrl().SetAllRigibody(0);
        ctrl().SetOffVelocity();
    }
};

TEST_F(RiderBody, ThrowOutPushGrowsWithTheLaunchAngle) {
    struct Case {
        Vec2 arrow;
        float factor;
    } cases[] = {{{1, 1}, 45.0f / 70},  {{0, 1}, 20.0f / 70},         {{1, 0}, 1},
                 {{-1, 1}, 20.0f / 70}, {{0.5f, 1}, 26.565051f / 70}, {{1, 0.3f}, 1}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        spawnRider();
        weightless();
        ctrl().setRateJump(10);
        PostEvent(nullptr, EventID::OnGetDirecArrow, EventParam(Vec3(c.arrow)));
        PostEvent(nullptr, EventID::OnCarCollisionWall);
        engine().frame();
        Vec2 expected =
            c.arrow.normalized() * (c.factor * 10 * PlayerController::kThrowSpeedPerForce);
        EXPECT_TRUE(ctrl().isJumped);
        for (auto& s : ctrl()._MySprites)
            EXPECT_EQ(s->gameObject().layer(), PlayerController::kOutOfCarLayer)
                << "a thrown rider no longer collides with his own vehicle";
        for (auto& rb : ctrl()._MylistRigi) {
            Vec2 v = rb->velocity();
            EXPECT_NEAR(v.x, expected.x, 0.06f) << c.arrow.x << "," << c.arrow.y;
            EXPECT_NEAR(v.y, expected.y, 0.06f) << c.arrow.x << "," << c.arrow.y;
        }
    }
}

TEST_F(RiderBody, AWallHitThrowsOnceAndNeverAGroundedOrDepartedRider) {
    struct Case {
        bool grounded, outOfCar;
        int hits;
        bool thrown;
    } cases[] = {{false, false, 1, true},
                 {true, false, 1, false},
                 {false, true, 1, false},
                 {false, false, 2, true}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        spawnRider();
        weightless();
        gripVehicle();
        limb(".").isGrounded = c.grounded;
        ctrl().isOutCar = c.outOfCar;
        engine().frame();
        PostEvent(nullptr, EventID::OnCarCollisionWall);
        if (c.hits > 1) {
            ctrl().setvelocity({0, -3}); // a second throw would stop this
            PostEvent(nullptr, EventID::OnCarCollisionWall);
        }
        EXPECT_EQ(ctrl().isJumped, c.thrown);
        bool holding = false;
        for (auto& h : ctrl().Hands)
            holding = holding || (h->hin && h->hin->isActiveAndEnabled());
        // A throw lets go of the vehicle; so does the first grounding, by itself.
        EXPECT_EQ(holding, !c.thrown && !c.grounded) << c.grounded << c.outOfCar << c.hits;
        if (c.hits > 1) {
            EXPECT_EQ(ctrl()._MylistRigi.front()->velocity(), (Vec2{0, -3}));
        }
    }
}

TEST_F(RiderBody, LeavingTheOutOfCarZoneAnnouncesItOnce) {
    spawnRider();
    weightless();
    GameObject& zone = engine().createObject("Zone");
    zone.setTag("OUTCAR");
    zone.transform().setPosition(kFarAway);
    zone.addComponent<BoxCollider2D>().setSize({0.4f, 0.4f});
    zone.getComponent<BoxCollider2D>()->setIsTrigger(true);
    long before = posts(EventID::OnOutCar);
    for (int pass = 0; pass < 2; ++pass) {
        ctrl().setvelocity({4, 0}); // through the zone and out of it
        runSeconds(0.6f);
        ctrl().SetOffVelocity();
        rider_->transform().setPosition(kFarAway);
        engine().frame();
    }
    EXPECT_TRUE(ctrl().isOutCar);
    // The controller posts once; the limbs only post for solid "OUTCAR" colliders.
    EXPECT_EQ(posts(EventID::OnOutCar) - before, 1);
}

TEST_F(RiderBody, GripJointsBreakAboveTheirForceAndTheRagdollHolds) {
    struct Case {
        const char* templ;
        float grip;
    } cases[] = {{"Player/PlayerMotor", 2000}, {"Player/Player", 3000}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        spawnRider(kFarAway, c.templ);
        weightless();
        gripVehicle();
        size_t ragdollJoints = ctrl()._MyHingeJoin2D.size();
        auto& hand = *ctrl().Hands.front();
        EXPECT_EQ(hand.breakForce, c.grip);
        ASSERT_TRUE(hand.hin);
        EXPECT_EQ(hand.hin->breakForce(), c.grip);
        auto& heard = hand.gameObject().addComponent<BreakListener>();
        auto& puller = rider_->addComponent<Puller>();
        puller.bodies = ctrl()._MylistRigi;
        puller.grip = hand.hin;
        for (int i = 0; i < 2000 && hand.hin; ++i)
            engine().frame();
        ASSERT_FALSE(hand.hin) << c.templ << ": the grip never broke";
        EXPECT_GT(heard.force, c.grip) << c.templ;
        EXPECT_LE(puller.lastGripReaction, c.grip) << "it held below its force";
        EXPECT_GT(puller.lastGripReaction, 0.8f * c.grip) << "it broke at its force, not before";
        size_t intact = 0;
        for (auto& j : ctrl()._MyHingeJoin2D)
            if (j && j->breakForce() == PlayerController::kRagdollJointBreak) ++intact;
        EXPECT_EQ(intact, ragdollJoints) << "the ragdoll's own joints hold at 25000";
    }
}

} // namespace
} // namespace wr::test

// The smaller vehicle components: exhaust smoke, the anti-wheelie front wheel, the jump pad,
// and the shipped templates' make-up.
#include "VehicleFixture.h"

#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/render/ParticleSystem.h"
#include "stickman/PlayerController.h"
#include "vehicles/CarParticleController.h"
#include "vehicles/CrazyMotor.h"
#include "vehicles/Jumper.h"

#include <cmath>
#include <set>

namespace wr::test {
namespace {

// Sets the inputs of one component by hand, advances the world a frame at a time and compares the
// outcome with a value worked out from the 0.02 s step. A newly made object first gets a frame of
// its own, because components set themselves up then; inputs changed earlier could be overwritten
// or missed. Tests that go through several vehicles destroy each one and step again, so the next
// starts without it.
class VehicleParts : public VehicleTest {};

TEST_F(VehicleParts, ExhaustSmokeShowsWhileTheThrottleIsHeldAndTheVehicleLives) {
    flatGround();
    GameObject& car = spawn(templateOf("01_Standart"), 0);
    step();
    auto& smoke = *car.getComponent<CarParticleController>();
    SimpleCarController& c = controller(car);
    EXPECT_FALSE(smoke.Parti) << "no smoke before the first throttle";
    // The rows run in order on one vehicle, so each starts from the state the last one left. Smoke
    // shows when gas is held and the vehicle is not dead; the last row keeps the throttle held to
    // show that death alone hides it.
    struct Phase {
        bool gas, dead, shown;
    } phases[] = {
        {true, false, true}, {false, false, false}, {true, false, true}, {true, true, false}};
    for (auto& p : phases) {
        c.setGasing(p.gas);
        c.setIsDeath(p.dead);
        step();
        ASSERT_TRUE(smoke.Parti);
        EXPECT_EQ(smoke.Parti->activeSelf(), p.shown) << p.gas << p.dead;
    }
    EXPECT_EQ(smoke.Parti->parent(), &car) << "it rides with the vehicle";
    EXPECT_TRUE(smoke.Parti->getComponent<ParticleSystem>());
    EXPECT_EQ(car.findChild("ExhaustSmoke"), smoke.Parti.get()) << "made once";
    // Out of the back and a little down: 20 degrees about x, -90 about y, seen from the side.
    EXPECT_NEAR(CarParticleController::sideViewRotation(20, -90).zDegrees(), -160, 1e-3f);
}

TEST_F(VehicleParts, TheFrontWheelGrowsHeavierWhileTheNoseIsUp) {
    struct Case {
        // The motor judges the tilt by q = sin(tilt / 2), the z part of the body's rotation. At 30
        // degrees q = sin 15 = 0.26, so one step adds 0.02 x 50 x 0.26 and the scale goes from 2
        // to 2.26.
        float tilt;
        bool dead;
        float expected; // front wheel gravity scale after one frame from 2
    } cases[] = {
        {0, false, 1},                                          // level: back to its own
        {8, false, 1},                                          // q = 0.07, below 0.1
        {15, false, 2},                                         // q = 0.13: between, unchanged
        {30, false, 2 + kStep * 50 * std::sin(15 * kDegToRad)}, // grows by dt x speed x q
        {85, false, 100},                                       // q above 0.65
        {30, true, 2},                                          // a dead vehicle: nothing
    };
    for (auto& k : cases) {
        GameObject& body = engine().createObject("Bike");
        GameObject& wheel = engine().createObject("Front");
        auto& front = wheel.addComponent<Rigidbody2D>();
        // A kinematic body does not fall, so the gravity scale is a plain number to read here.
        front.setBodyType(RigidbodyType2D::Kinematic);
        auto& crazy = body.addComponent<CrazyMotor>();
        crazy.FronWheel = &front;
        auto& ctrl = body.addComponent<SimpleCarController>();
        step();
        EXPECT_FLOAT_EQ(crazy.Gravity, 1);
        ctrl.setIsDeath(k.dead);
        // Set after the first frame, when Gravity already holds 1. Starting from 2 keeps the
        // outcomes apart: back to 1, still 2, a little more, or 100.
        front.setGravityScale(2);
        body.transform().setAngle(k.tilt);
        step();
        EXPECT_NEAR(front.gravityScale(), k.expected, 1e-4f) << "tilt " << k.tilt;
        engine().destroy(body);
        engine().destroy(wheel);
        step();
    }
    EXPECT_NEAR(CrazyMotor::tiltQuaternionZ(23.07f), 0.2f, 1e-3f);
    // The angle is wrapped first: 441.08 becomes 81.08 and gives 0.65, while the sine of half the
    // unwrapped angle would be -0.65.
    EXPECT_NEAR(CrazyMotor::tiltQuaternionZ(360 + 81.08f), 0.65f, 1e-3f);
}

TEST_F(VehicleParts, AJumpPadPushesBodiesEveryStepOfContactAndStopsTheRiderFirst) {
    flatGround();
    GameObject& pad = box("Pad", {0, 0.25f}, {4, 0.5f});
    pad.setLayer(8);
    auto& jumper = pad.addComponent<Jumper>();
    GameObject& target = engine().createObject("Target");
    // Seen from the pad's centre at (0, 0.25) the target is (3, 4) away, a distance of 5, so the
    // push points along (0.6, 0.8).
    target.transform().setPosition({3, 4.25f, 0});
    jumper.Target = &target;
    jumper.JumpPlatformBoots = 200;
    jumper.LayerCollison = LayerMask(1u << 0);
    GameObject& crate = box("Crate", {0, 1}, {1, 1});
    auto& body = crate.addComponent<Rigidbody2D>();
    step(2); // the contact begins
    EXPECT_NEAR(jumper.Direc.x, 3, 1e-4f);
    EXPECT_NEAR(jumper.Direc.y, 4, 1e-4f);
    // sqrt(400) = 20 over 0.02 s gives 0.4 per step, split into (0.24, 0.32); gravity then takes
    // 0.196 from y.
    const Vec2 push = Vec2{0.6f, 0.8f} * std::sqrt(2.0f * 200) * kStep; // per step, on 1 kg
    for (int i = 0; i < 3; ++i) {
        Vec2 before = body.velocity();
        step();
        Vec2 dv = body.velocity() - before;
        EXPECT_NEAR(dv.x, push.x, 1e-4f) << "step " << i;
        EXPECT_NEAR(dv.y, push.y - 9.81f * kStep, 1e-4f) << "step " << i;
    }
    // The rider: every body is stopped, then pushed with sqrt(10 x boots).
    GameObject& rider = box("Rider", {0, 1}, {0.5f, 0.5f}, 0, "Player");
    rider.addComponent<Rigidbody2D>();
    auto& ctrl = rider.addComponent<PlayerController>();
    run()._PlayerCtrl = &ctrl;
    engine().destroy(crate);
    step();
    Collision touch;
    touch.gameObject = &rider;
    rider.getComponent<Rigidbody2D>()->setVelocity({-50, -50});
    jumper.onCollisionContinue(touch);
    step();
    Vec2 r = rider.getComponent<Rigidbody2D>()->velocity();
    EXPECT_GT(r.x, 0) << "the old velocity is gone";
    // Gravity's share of the step is added back to y, leaving the push alone: sqrt(2000) x 0.02 =
    // 0.89.
    EXPECT_NEAR(std::hypot(r.x, r.y + 9.81f * kStep), std::sqrt(10.0f * 200) * kStep, 0.5f);
}

TEST_F(VehicleParts, EveryRecordHasOneCompleteTemplate) {
    const auto& cars = Catalogue::current().cars();
    // Inserting fails when two templates name the same record, and the final size check finds
    // records without a template, so together they prove a one-to-one match.
    std::set<const CarsInfoObjectsAble*> named;
    for (auto& path : templates()) {
        SCOPED_TRACE(path);
        GameObject& car = spawn(path, 0, 50);
        step();
        SimpleCarController& c = controller(car);
        ASSERT_TRUE(c.MyCarInfo);
        EXPECT_TRUE(named.insert(c.MyCarInfo).second) << "one template per record";
        EXPECT_TRUE(c._Carbroken && c.postionInstantPlayer && c.PositionArrow && c.Mypolygon);
        EXPECT_FALSE(c.Chair.empty());
        EXPECT_FALSE(c.wall.empty());
        EXPECT_TRUE(drive(car).centerOfMass);
        EXPECT_GE(drive(car).wheelJoints.size(), c.MyCarInfo->isMotor ? 2u : 2u);
        for (auto& j : drive(car).wheelJoints)
            EXPECT_TRUE(j->connectedBody() && j->suspension().frequency > 0) << "sprung wheels";
        auto* smoke = car.getComponent<CarParticleController>();
        EXPECT_TRUE(smoke && smoke->TransFormParticle && !smoke->ParticleSmokoEffect.empty());
        EXPECT_EQ(car.getComponent<CrazyMotor>() != nullptr, c.MyCarInfo->isMotor);
        auto& b = *c._Carbroken;
        size_t parts = b.ListObjectNormalDame.size() + b.ListObjectNormalDame1.size() +
                       b.ListObjectNormalDame2.size() + b.ListSpecial.size();
        // Records of these two types, or with isChooseTemplate set, need at least 28 parts over
        // the four lists; others need 20.
        bool complete = c.MyCarInfo->VType == VehicleType{"Standart"} ||
                        c.MyCarInfo->VType == VehicleType{"MotorBike"} ||
                        c.MyCarInfo->isChooseTemplate;
        EXPECT_GE(parts, complete ? 28u : 20u);
        for (auto* tier : {&b.ListObjectNormalDame, &b.ListObjectNormalDame1,
                           &b.ListObjectNormalDame2, &b.ListSpecial})
            EXPECT_FALSE(tier->empty()) << "every tier has parts";
        // The log is cleared in SetUp and not between templates, so one error fails the later rows
        // too.
        EXPECT_FALSE(LogCapture::contains("error")) << "loads cleanly";
        engine().destroy(car);
        step();
    }
    EXPECT_EQ(named.size(), cars.size()) << "every record has its template";
}

} // namespace
} // namespace wr::test

// Hinge, wheel and fixed joints: holding, breaking, motors.
#include "PhysicsFixture.h"

#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/WheelJoint2D.h"

namespace wr::test {
namespace {

using JointTest = PhysicsTest;

// A 1 kg box hangs from a pin (weight 9.81 N) or from a second body held in place.
TEST_F(JointTest, HingeBreaksOnceWhenTheLoadExceedsItsLimit) {
    struct Case {
        const char* name;
        float breakForce, breakTorque;
        bool toBody;
        bool breaks;
    };
    const Case cases[] = {
        {"pinned, weak", 5, kInfinity, false, true},
        {"pinned, strong", 50, kInfinity, false, false},
        {"to a body, weak", 5, kInfinity, true, true},
        {"pinned off-centre, weak in torque", kInfinity, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameObject& box = crate("Box", {0, 5});
        auto& rec = box.addComponent<ContactRecorder>();
        auto& hinge = box.addComponent<HingeJoint2D>();
        if (c.toBody) {
            GameObject& holder = crate("Holder", {0, 6});
            holder.getComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
            hinge.setConnectedBody(holder.getComponent<Rigidbody2D>());
        }
        hinge.setAnchor({0, 0.5f});
        if (c.breakTorque < kInfinity) {
            hinge.setUseLimits(true); // a locked hinge carries the torque of the off-centre load
            hinge.setLimits({0, 0});
            hinge.setAnchor({0.5f, 0.5f});
        }
        hinge.setBreakForce(c.breakForce);
        hinge.setBreakTorque(c.breakTorque);
        run(30);
        EXPECT_EQ(rec.count("jointBroken"), c.breaks ? 1 : 0);
        EXPECT_EQ(box.getComponent<HingeJoint2D>() == nullptr, c.breaks);
        if (c.breaks)
            EXPECT_LT(pos(box).y, 4);
        else
            EXPECT_NEAR(pos(box).y, 5, 0.05f);
    }
}

// Chassis on two motorised wheels; a negative motor speed drives to +x.
TEST_F(JointTest, WheelMotorDrivesTheCar) {
    for (float speed : {-720.0f, 720.0f}) {
        SCOPED_TRACE("motor speed " + std::to_string(speed));
        restart();
        ground();
        GameObject& car = crate("Car", {0, 1.2f}, {3, 0.4f});
        for (float side : {-1.1f, 1.1f}) {
            GameObject& w = ball("Wheel", {side, 0.45f}, 0.45f);
            w.getComponent<Collider>()->setFriction(0.9f);
            auto& j = car.addComponent<WheelJoint2D>();
            j.setConnectedBody(w.getComponent<Rigidbody2D>());
            j.setAnchor({side, -0.75f});
            j.setMotor({speed, 150});
            EXPECT_TRUE(j.useMotor()); // assigning a motor switches it on
        }
        run(100);
        float x = pos(car).x;
        EXPECT_GT(speed < 0 ? x : -x, 3.0f);
        EXPECT_NEAR(car.getComponent<WheelJoint2D>()->jointSpeed(), speed, 0.1f * std::fabs(speed));
    }
}

// The joint waits for a body that comes later and returns with a body that comes back.
TEST_F(JointTest, JointFollowsItsBodies) {
    GameObject& a = crate("A", {0, 5});
    auto& fixed = a.addComponent<FixedJoint2D>();
    GameObject& b = crate("B", {1, 5});
    b.getComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    fixed.setConnectedBody(b.getComponent<Rigidbody2D>());
    run(20);
    EXPECT_TRUE(fixed.isActive());
    EXPECT_NEAR(pos(a).y, 5, 0.05f); // held by the kinematic body
    b.setActive(false);
    EXPECT_FALSE(fixed.isActive());
    run(20);
    EXPECT_LT(pos(a).y, 4.5f);
    b.setActive(true);
    EXPECT_TRUE(fixed.isActive());
    engine().destroy(b);
    run(1);
    EXPECT_FALSE(fixed.isActive()); // never falls back to a pin in the world
    run(5);
}

} // namespace
} // namespace wr::test

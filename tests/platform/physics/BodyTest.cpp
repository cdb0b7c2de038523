// Body settings, forces, constraints, teleports and the fixed step.
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/detail/World.h"

namespace wr::test {
namespace {

// Has to agree with the gravity of the test world, since the expected fall speeds are computed
// from it.
constexpr float kGravity = 9.81f;

using BodyTest = PhysicsTest;

// Bodies that must not move although gravity and pushes act on them.
TEST_F(BodyTest, GravityScaleZeroFloatsAndKinematicIgnoresForces) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        float gravityScale;
        bool pushed;
    };
    const Case cases[] = {
        {"dynamic, gravity scale 0", RigidbodyType2D::Dynamic, 0, false},
        {"kinematic under gravity and pushes", RigidbodyType2D::Kinematic, 1, true},
        {"static under gravity and pushes", RigidbodyType2D::Static, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameObject& b = crate("Box", {1, 5});
        auto& rb = *b.getComponent<Rigidbody2D>();
        rb.setBodyType(c.type);
        rb.setGravityScale(c.gravityScale);
        for (int i = 0; i < 50; ++i) {
            // The pushes are repeated before every step, so a body that reacted even slightly
            // would drift over the 50 steps.
            if (c.pushed) {
                rb.addForce({100, 100});
                rb.addForce({5, 5}, ForceMode2D::Impulse);
                rb.addTorque(50, ForceMode2D::Impulse);
            }
            run(1);
        }
        EXPECT_NEAR(pos(b).x, 1, 1e-5);
        EXPECT_NEAR(pos(b).y, 5, 1e-5);
        // Compared exactly, unlike the position: these bodies must not pick up any velocity at
        // all.
        EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
    }
}

TEST_F(BodyTest, KinematicBodyMovesByItsVelocityAndMovePosition) {
    GameObject& b = crate("Mover", {0, 0});
    auto& rb = *b.getComponent<Rigidbody2D>();
    rb.setBodyType(RigidbodyType2D::Kinematic);
    rb.setVelocity({2, 0});
    run(50); // one second
    EXPECT_NEAR(pos(b).x, 2, 1e-3);
    // Cleared first, so that the next step's movement comes from movePosition alone.
    rb.setVelocity({0, 0});
    rb.movePosition({5, 1});
    rb.moveRotation(30);
    run(1);
    EXPECT_NEAR(pos(b).x, 5, 1e-4);
    EXPECT_NEAR(pos(b).y, 1, 1e-4);
    EXPECT_NEAR(b.transform().angle(), 30, 1e-3);
    run(5);
    EXPECT_NEAR(pos(b).x, 5, 1e-4); // the move lasts one step
}

// Mass: the set value, or density x area; an impulse J changes the velocity by J / m.
TEST_F(BodyTest, MassComesFromSettingOrColliders) {
    // The box is 2 x 1, so its area is 2. With auto mass, density 3 gives 6 and the set mass of 2
    // is ignored; without it the density has no effect.
    struct Case {
        bool autoMass;
        float mass, density, expected;
    };
    for (const Case& c :
         {Case{false, 2, 1, 2}, Case{true, 2, 3, 6}, Case{false, 0.01f, 5, 0.01f}}) {
        SCOPED_TRACE("autoMass " + std::to_string(c.autoMass) + " density " +
                     std::to_string(c.density));
        restart();
        GameObject& b = crate("Box", {0, 0}, {2, 1});
        auto& rb = *b.getComponent<Rigidbody2D>();
        rb.setGravityScale(0);
        b.getComponent<Collider>()->setDensity(c.density);
        rb.setUseAutoMass(c.autoMass);
        rb.setMass(c.mass);
        EXPECT_NEAR(rb.mass(), c.expected, 1e-4);
        rb.addForce({3, 0}, ForceMode2D::Impulse);
        // Read without running a step, because an impulse acts on the velocity at once: 3 / 2 =
        // 1.5, 3 / 6 = 0.5 and 3 / 0.01 = 300.
        EXPECT_NEAR(rb.velocity().x, 3 / c.expected, 1e-3);
    }
}

// A one-piece capsule (as enemy limbs are) weighs what the three-piece one does and rests alike,
// but makes one contact with the ground where the three pieces make three.
TEST_F(BodyTest, ASingleShapeCapsuleWeighsTheSameAndTouchesOnce) {
    struct Result {
        float mass, restY;
        int contacts;
    };
    // Builds the same scene for either capsule kind and returns plain numbers, because the next
    // call restarts and the first scene's objects cannot be read afterwards.
    auto lying = [&](bool single) {
        restart();
        ground();
        GameObject& limb = object("Limb", {0, 1});
        auto& rb = limb.addComponent<Rigidbody2D>();
        auto& capsule = limb.addComponent<CapsuleCollider2D>();
        capsule.setSize({2, 0.5f});
        capsule.setDirection(CapsuleDirection2D::Horizontal);
        capsule.setSingleShape(single);
        run(120);
        // Box2D counts pairs of shapes here, not contact points, so one long shape lying flat on
        // the ground counts as 1 even if it touches at two points.
        return Result{rb.mass(), pos(limb).y, world().impl().b2().GetContactCount()};
    };
    Result three = lying(false), one = lying(true);
    EXPECT_NEAR(one.mass, three.mass, 1e-4);
    EXPECT_NEAR(one.restY, three.restY, 0.02f) << "it lies on the ground at the same height";
    EXPECT_EQ(three.contacts, 3);
    EXPECT_EQ(one.contacts, 1);
}

TEST_F(BodyTest, CentreOfMassAndConstraints) {
    GameObject& b = crate("Box", {0, 5}, {2, 1});
    auto& rb = *b.getComponent<Rigidbody2D>();
    // The centre is given in the body's own space; with the body at x 0 and not turned, the world
    // x is the same 0.5.
    rb.setCenterOfMass({0.5f, 0});
    EXPECT_NEAR(rb.worldCenterOfMass().x, 0.5f, 1e-5);
    rb.resetCenterOfMass();
    EXPECT_NEAR(rb.worldCenterOfMass().x, 0, 1e-5);

    rb.setConstraints(RigidbodyConstraints2D::FreezePositionX);
    // The impulse acts one unit right of the centre, so it lifts the box and turns it as well.
    rb.addForceAtPosition({0, 50}, {1, 5}, ForceMode2D::Impulse); // up and turning
    // Pushes along the frozen axis while keeping the upward speed that the impulse has just given.
    rb.setVelocity({3, rb.velocity().y});
    run(25);
    EXPECT_NEAR(pos(b).x, 0, 1e-5);
    EXPECT_GT(std::fabs(b.transform().angle()), 1.0f);
    rb.setConstraints(RigidbodyConstraints2D::FreezeAll);
    // Recorded after the freeze: FreezeAll must hold the pose the body has by now, not the one it
    // started with.
    float angle = b.transform().angle();
    float y = pos(b).y;
    rb.addTorque(100, ForceMode2D::Impulse);
    run(10);
    EXPECT_NEAR(b.transform().angle(), angle, 1e-3);
    EXPECT_NEAR(pos(b).y, y, 1e-5);
}

TEST_F(BodyTest, MovedTransformTeleportsAndWakesTheBody) {
    ground();
    GameObject& b = crate("Box", {0, 0.5f});
    auto& rb = *b.getComponent<Rigidbody2D>();
    run(120);
    // A precondition: unless the box has fallen asleep, the wake-up check below proves nothing.
    ASSERT_TRUE(rb.isSleeping());
    // Moves the transform, not the body; the body takes the new place in the next step.
    b.transform().setPosition({3, 4, 0});
    run(1);
    EXPECT_FALSE(rb.isSleeping());
    EXPECT_NEAR(rb.position().x, 3, 1e-5);
    EXPECT_LT(rb.position().y, 4); // falling again
}

// The step is the engine's fixed step, which slow motion scales; a time scale of 0 steps nothing.
TEST_F(BodyTest, StepsFollowTheScaledFixedStep) {
    // `steps` is the expected number of physics steps and `fallSpeed` the downward speed after
    // them. At scale 0.5, 50 steps of half length make half a second, so 9.81 * 0.5 = 4.905.
    struct Case {
        float timeScale;
        int frames;
        long steps;
        float fallSpeed;
    };
    for (const Case& c : {Case{1, 50, 50, kGravity * 1.0f}, Case{0.5f, 50, 50, kGravity * 0.5f},
                          Case{0.02f, 50, 50, kGravity * 0.02f}, Case{0, 50, 0, 0}}) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale));
        restart();
        engine().setTimeScale(c.timeScale);
        // Scaled together with the time so that each frame still makes one step: slow motion
        // shortens the steps and does not drop any. At scale 0 no step may run.
        engine().time().fixedDeltaTime = kStep * c.timeScale;
        GameObject& b = ball("Ball", {0, 100});
        run(c.frames);
        // Exactly 50 is expected in case after case, so the count has to start from zero after
        // restart().
        EXPECT_EQ(world().stepCount(), c.steps);
        // The sign is turned because falling is negative y.
        EXPECT_NEAR(-b.getComponent<Rigidbody2D>()->velocity().y, c.fallSpeed, 1e-3);
    }
}

} // namespace
} // namespace wr::test

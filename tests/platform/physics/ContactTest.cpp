// Contact and trigger reports: what they carry, their order, and what ends them.
#include "PhysicsFixture.h"

#include "platform/physics/Physics2D.h"

#include <cmath>
#include <functional>

namespace wr::test {
namespace {

constexpr float kGravity = 9.81f;

using ContactTest = PhysicsTest;

TEST_F(ContactTest, FirstContactReportsTheFreeFallSpeed) {
    for (float h : {2.0f, 5.0f, 10.0f, 20.0f}) {
        SCOPED_TRACE("height " + std::to_string(h));
        restart();
        ground();
        GameObject& b = ball("Ball", {0, h + 0.5f});
        auto& rec = b.addComponent<ContactRecorder>();
        run(static_cast<int>(std::sqrt(2 * h / kGravity) / kStep) + 5);
        ASSERT_EQ(rec.begins.size(), 1u);
        const Collision& c = rec.begins.front();
        float expected = std::sqrt(2 * kGravity * h);
        EXPECT_NEAR(c.relativeVelocity.length(), expected, 0.02f * expected);
        EXPECT_LT(c.relativeVelocity.y, 0); // ours minus theirs: we were falling onto it
        ASSERT_GE(c.contactCount, 1);
        EXPECT_NEAR(c.getContact(0).normal.y, 1, 1e-3); // from the ground towards the ball
        EXPECT_NEAR(c.getContact(0).point.y, 0, 0.05);
        EXPECT_EQ(c.otherCollider, b.getComponent<Collider>());
        EXPECT_EQ(c.rigidbody, nullptr); // the ground is static
    }
}

// A ball rolls over the ground and is lifted away: one begin, a continue on every step in
// between, one end, on both sides, also when the ground is a chain of many edges.
TEST_F(ContactTest, BeginContinueEndArriveInOrderOncePerContact) {
    for (bool chain : {false, true}) {
        SCOPED_TRACE(chain ? "edge chain ground" : "box ground");
        restart();
        GameObject& g = object("Ground", {0, 0});
        if (chain) {
            std::vector<Vec2> pts;
            for (int i = 0; i <= 80; ++i)
                pts.push_back({-20.0f + 0.5f * i, 0.02f * (i % 2)});
            g.addComponent<EdgeCollider2D>().setPoints(pts);
        } else {
            g.addComponent<BoxCollider2D>().setSize({40, 1});
            g.transform().setPosition({0, -0.5f, 0});
        }
        auto& groundRec = g.addComponent<ContactRecorder>();
        GameObject& b = ball("Ball", {-5, 0.6f});
        b.getComponent<Rigidbody2D>()->setVelocity({4, 0});
        auto& rec = b.addComponent<ContactRecorder>();
        run(60);
        b.transform().setPosition({0, 20, 0});
        run(3);

        auto f = rec.folded();
        ASSERT_EQ(f.size(), 3u) << ::testing::PrintToString(f);
        EXPECT_EQ(f[0], "begin:Ground");
        EXPECT_EQ(f[2], "end:Ground");
        ASSERT_EQ(rec.log.size(), rec.steps.size());
        for (size_t i = 1; i + 1 < rec.log.size(); ++i)
            ASSERT_EQ(rec.steps[i], rec.steps[i - 1] + 1) << "a continue on every step";
        EXPECT_EQ(groundRec.log.size(), rec.log.size());
        EXPECT_EQ(groundRec.count("begin:Ball"), 1);
        EXPECT_EQ(groundRec.count("end:Ball"), 1);
    }
}

TEST_F(ContactTest, TriggersReportOverlapsAndStopNothing) {
    GameObject& zone = object("Zone", {0, 2});
    zone.addComponent<BoxCollider2D>().setIsTrigger(true);
    auto& zoneRec = zone.addComponent<ContactRecorder>();
    GameObject& b = ball("Ball", {0, 6});
    auto& rec = b.addComponent<ContactRecorder>();
    run(80);

    auto f = rec.folded();
    ASSERT_EQ(f.size(), 3u) << ::testing::PrintToString(f);
    EXPECT_EQ(f[0], "triggerBegin:Zone");
    EXPECT_TRUE(f[1].starts_with("triggerContinue:Zone*"));
    EXPECT_EQ(f[2], "triggerEnd:Zone");
    EXPECT_EQ(zoneRec.count("triggerBegin:Ball"), 1);
    EXPECT_EQ(zoneRec.count("triggerEnd:Ball"), 1);
    EXPECT_LT(pos(b).y, 0); // fell straight through
}

// A ball resting on the ground leaves it in several ways; the ground hears the end once.
TEST_F(ContactTest, LeavingEndsTheContactOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> leave;
        int groundEnds;
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& b) { b.setActive(false); }, 1},
        {"collider disabled", [](GameObject& b) { b.getComponent<Collider>()->setEnabled(false); },
         1},
        {"moved to a layer the ground ignores", [](GameObject& b) { b.setLayer(30); }, 1},
        {"destroyed", [](GameObject& b) { b.engine().destroy(b); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Physics2D::ignoreLayerCollision(30, 0);
        auto& groundRec = ground().addComponent<ContactRecorder>();
        GameObject& b = ball("Ball", {0, 0.6f});
        run(10);
        ASSERT_EQ(groundRec.count("begin:Ball"), 1);
        c.leave(b);
        run(10);
        EXPECT_EQ(groundRec.count("end:Ball"), c.groundEnds);
        EXPECT_EQ(groundRec.log.back(), c.groundEnds ? "end:Ball" : "continue:Ball");
    }
}

TEST_F(ContactTest, ReactivatedBodyTouchesAgain) {
    auto& groundRec = ground().addComponent<ContactRecorder>();
    GameObject& b = ball("Ball", {0, 0.6f});
    run(10);
    b.setActive(false);
    run(5);
    b.setActive(true);
    run(5);
    EXPECT_EQ(groundRec.count("begin:Ball"), 2);
    EXPECT_EQ(groundRec.count("end:Ball"), 1);
}

TEST_F(ContactTest, SeparatedCollidersNeverTouch) {
    enum Mode { LayersAtStart, LayersWhileResting, PairWhileResting };
    for (Mode mode : {LayersAtStart, LayersWhileResting, PairWhileResting}) {
        SCOPED_TRACE(mode);
        restart();
        if (mode == LayersAtStart) Physics2D::ignoreLayerCollision(30, 31);
        GameObject& g = ground({0, -0.5f}, {40, 1}, 31);
        auto& groundRec = g.addComponent<ContactRecorder>();
        GameObject& b = ball("Ball", {0, 0.6f}, 0.5f, 30);
        run(10);
        bool resting = mode != LayersAtStart;
        EXPECT_EQ(groundRec.count("begin:Ball"), resting ? 1 : 0);
        if (mode == LayersWhileResting) Physics2D::ignoreLayerCollision(30, 31);
        if (mode == PairWhileResting)
            Physics2D::ignoreCollision(*b.getComponent<Collider>(), *g.getComponent<Collider>());
        EXPECT_EQ(Physics2D::getIgnoreLayerCollision(31, 30), mode != PairWhileResting);
        run(60);
        EXPECT_EQ(groundRec.count("begin:Ball"), resting ? 1 : 0);
        EXPECT_EQ(groundRec.count("end:Ball"), resting ? 1 : 0);
        EXPECT_LT(pos(b).y, -5); // through the ground
    }
}

// Bodies of one collision group pass through each other but still meet everything else; the
// group can be set before the bodies meet or while they rest on each other, and cleared again.
TEST_F(ContactTest, BodiesOfOneCollisionGroupPassThroughEachOther) {
    enum Mode { GroupAtStart, GroupWhileResting, DifferentGroups };
    for (Mode mode : {GroupAtStart, GroupWhileResting, DifferentGroups}) {
        SCOPED_TRACE(mode);
        restart();
        ground();
        GameObject& lower = crate("Lower", {0, 0.5f});
        GameObject& upper = crate("Upper", {0, 1.5f});
        auto& rec = upper.addComponent<ContactRecorder>();
        auto& lowerBody = *lower.getComponent<Rigidbody2D>();
        auto& upperBody = *upper.getComponent<Rigidbody2D>();
        lowerBody.setCollisionGroup(7);
        upperBody.setCollisionGroup(mode == DifferentGroups ? 8 : 7);
        if (mode == GroupWhileResting) upperBody.setCollisionGroup(0);
        run(20);
        if (mode == GroupWhileResting) {
            EXPECT_EQ(rec.count("begin:Lower"), 1);
            upperBody.setCollisionGroup(7);
            upperBody.wakeUp();
        }
        run(60);
        const bool passed = mode != DifferentGroups;
        EXPECT_EQ(rec.count("end:Lower"), mode == GroupWhileResting ? 1 : 0);
        EXPECT_NEAR(pos(upper).y, passed ? 0.5f : 1.5f, 0.05f) << "resting on the ground";
        EXPECT_GE(rec.count("begin:Ground"), passed ? 1 : 0);
    }
}

// A collider on a child object without its own body moves with the parent's body, and the
// parent's object hears its contacts as well.
TEST_F(ContactTest, ChildColliderRidesOnParentBody) {
    ground();
    GameObject& car = object("Car", {0, 3});
    car.addComponent<Rigidbody2D>();
    auto& carRec = car.addComponent<ContactRecorder>();
    GameObject& part = engine().createObject("Part", &car);
    part.transform().setLocalPosition({0, -1, 0});
    auto& box = part.addComponent<BoxCollider2D>();
    EXPECT_EQ(box.attachedRigidbody(), car.getComponent<Rigidbody2D>());
    run(100);
    EXPECT_EQ(carRec.count("begin:Ground"), 1);
    EXPECT_NEAR(pos(part).y, 0.5f, 0.05f); // the part rests on the ground, the car above it
    EXPECT_NEAR(pos(car).y, 1.5f, 0.05f);
}

} // namespace
} // namespace wr::test

namespace wr::test {
namespace {

/// Runs `act` on the first contact it hears.
class OnFirstContact : public Component {
  public:
    std::function<void(const Collision&)> act;
    bool done = false;
    void onCollisionBegin(const Collision& c) override {
        if (!done && act) act(c);
        done = true;
    }
};

// Handlers change the world while reports are being delivered (projectiles vanish, parts get
// bodies); later reports stay consistent and nothing touches freed memory.
TEST_F(ContactTest, HandlersMayChangeTheWorldDuringReports) {
    struct Case {
        const char* name;
        std::function<void(const Collision&)> act;
        int targetEnds;
    };
    const Case cases[] = {
        {"projectile deactivates itself",
         [](const Collision& c) { c.otherCollider->gameObject().setActive(false); }, 1},
        {"projectile destroys itself",
         [](const Collision& c) {
             c.otherCollider->engine().destroy(c.otherCollider->gameObject());
         },
         0},
        {"projectile destroys the target",
         [](const Collision& c) { c.gameObject->engine().destroy(*c.gameObject); }, -1},
        {"target part gets a body of its own",
         [](const Collision& c) { c.gameObject->addComponent<Rigidbody2D>(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        ground();
        GameObject& holder = crate("Holder", {3, 0.5f});
        GameObject& target = engine().createObject("Target", &holder);
        target.transform().setLocalPosition({0, 1, 0});
        target.addComponent<BoxCollider2D>();
        auto& targetRec = target.addComponent<ContactRecorder>();
        GameObject& shot = ball("Shot", {0, 1.5f}, 0.2f);
        shot.getComponent<Rigidbody2D>()->setVelocity({20, 0});
        shot.addComponent<OnFirstContact>().act = c.act;
        run(30);
        if (c.targetEnds < 0) {
            EXPECT_EQ(engine().find("Target"), nullptr); // its recorder went with it
        } else {
            EXPECT_EQ(targetRec.count("begin:Shot"), 1);
            EXPECT_EQ(targetRec.count("end:Shot"), c.targetEnds);
        }
        run(30);
    }
}

} // namespace
} // namespace wr::test

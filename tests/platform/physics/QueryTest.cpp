// Circle casts, ray casts and overlap queries.
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

#include <functional>

namespace wr::test {
namespace {

using QueryTest = PhysicsTest;

// Keeps the order of the hits, so a comparison with an expected list checks the sorting as well as
// the members.
std::vector<std::string> names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits)
        out.push_back(h.collider->gameObject().name());
    return out;
}

// Unit boxes along the x axis, one above the path, one past its end, one on a masked layer,
// a trigger, and one the cast starts inside.
class CastScene : public QueryTest {
  protected:
    // The base set-up comes first because the builders need its engine. Box1 to Box4 get centres
    // at x = 2, 4, 6 and 8.
    void SetUp() override {
        QueryTest::SetUp();
        for (int i = 1; i <= 4; ++i)
            crate("Box" + std::to_string(i), {2.0f * i, 0});
        // With centre y = 3 its lower face is at 2.5, well clear of a circle of radius 0.5 moving
        // along y = 0.
        crate("Above", {4, 3});
        // Its near face is at x = 13.5, while a cast of length 10 with radius 0.5 reaches only
        // 10.5.
        crate("PastTheEnd", {14, 0});
        // Sits between Box2 and Box3, so it would show up in the middle of the hit list if the
        // layer mask were ignored.
        crate("Masked", {5, 0}, {1, 1}, 31);
        GameObject& zone = object("Zone", {3, 0});
        zone.addComponent<BoxCollider2D>().setIsTrigger(true);
        object("Start", {0, 0}).addComponent<CircleCollider2D>().setRadius(0.25f);
        run(1); // queries see the world as of the last step
    }
};

TEST_F(CastScene, CircleCastFindsEveryColliderOnItsPathNearestFirst) {
    auto hits = Physics2D::circleCastAll({0, 0}, 0.5f, {1, 0}, 10, ~(1u << 31));
    EXPECT_EQ(names(hits),
              (std::vector<std::string>{"Start", "Box1", "Zone", "Box2", "Box3", "Box4"}));
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits[0].distance, 0); // started inside
    for (int i = 1; i <= 4; ++i) {
        // Start is hit 0 and Zone is hit 2, so Box1 is at index 1 and Box2 to Box4 are at 3 to 5.
        const RaycastHit2D& h = hits[i == 1 ? 1 : i + 1];
        // For Box3 the centre is 6 and the near face 5.5, so the circle's centre has travelled 5
        // when they touch. The tolerance also covers the crates' small fall during the one step.
        EXPECT_NEAR(h.distance, 2.0f * i - 1.0f, 0.02f); // box face minus the radius
        EXPECT_NEAR(h.normal.x, -1, 1e-3);
        EXPECT_NEAR(h.point.x, 2.0f * i - 0.5f, 0.02f);
        EXPECT_EQ(h.rigidbody, h.collider->attachedRigidbody());
    }
    // Without triggers Zone drops out, leaving 5 hits. The second cast gives no mask, so the crate
    // on layer 31 comes back in and makes 6.
    Physics2D::setQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::circleCastAll({0, 0}, 0.5f, {1, 0}, 10, ~(1u << 31)).size(), 5u);
    EXPECT_EQ(Physics2D::circleCastAll({0, 0}, 0.5f, {1, 0}, 10).size(), 6u)
        << "Ignore Raycast only";
}

TEST_F(CastScene, RaycastAndOverlap) {
    // Unlike the circle cast, which reports the collider it starts in at distance 0, a ray leaves
    // out Start and first meets the face of Box1 at x = 1.5.
    RaycastHit2D h = Physics2D::raycast({0, 0}, {1, 0}, 10, ~(1u << 31));
    ASSERT_TRUE(h);
    EXPECT_EQ(h.collider->gameObject().name(), "Box1"); // the collider around the origin is skipped
    EXPECT_NEAR(h.distance, 1.5f, 1e-3);
    EXPECT_EQ(names(Physics2D::raycastAll({0, 0}, {1, 0}, 10, ~(1u << 31))),
              (std::vector<std::string>{"Box1", "Zone", "Box2", "Box3", "Box4"}));
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, -1}, 10));

    // The circle spans y from 0.45 to 2.55, so it dips 0.05 into the top of Box2 and the bottom of
    // Above. The nearest corners of Zone and Masked are about 1.12 away, just out of reach.
    auto over = Physics2D::overlapCircleAll({4, 1.5f}, 1.05f);
    std::vector<std::string> found;
    for (Collider* c : over)
        found.push_back(c->gameObject().name());
    EXPECT_EQ(found, (std::vector<std::string>{"Box2", "Above"}));
    EXPECT_EQ(Physics2D::overlapCircle({20, 20}, 1), nullptr);
}

} // namespace
} // namespace wr::test

namespace wr::test {
namespace {

// Each collider kind, probed with small circles inside and outside its outline.
TEST_F(QueryTest, ColliderShapesCoverTheirOutline) {
    // Sixteen corners on the unit circle are more than one Box2D polygon takes (8 by default), so
    // this outline has to be built from several pieces.
    std::vector<Vec2> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back(rotate({1, 0}, 22.5f * i));
    struct Probe {
        Vec2 at;
        bool inside;
    };
    struct Case {
        const char* name;
        std::function<void(GameObject&)> build;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"concave L polygon",
         [](GameObject& o) {
             // The probe at (1.5, 1.5) lies in the notch, 0.5 from either arm. A collider made
             // from the convex hull would touch it and fail the case.
             o.addComponent<PolygonCollider2D>().setPoints(
                 {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
         },
         {{{0.5f, 1.5f}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}}},
        {"sixteen-sided polygon",
         [&](GameObject& o) { o.addComponent<PolygonCollider2D>().setPoints(sixteen); },
         {{{0, 0}, true}, {{0.8f, 0.3f}, true}, {{-0.85f, 0}, true}, {{1.2f, 0}, false}}},
        {"box on a scaled object with offset",
         [](GameObject& o) {
             // Scale applies to both size and offset: the unit box becomes 2 by 2 with its centre
             // at (2, 0), covering x from 1 to 3 and y from -1 to 1.
             o.transform().setLocalScale({2, 2, 1});
             auto& b = o.addComponent<BoxCollider2D>();
             b.setOffset({1, 0});
         },
         {{{2.8f, 0}, true}, {{1.2f, 0.8f}, true}, {{0.5f, 0}, false}, {{2, 1.3f}, false}}},
        {"vertical capsule",
         [](GameObject& o) {
             // The caps have radius 0.5 around (0, 1) and (0, -1). The probe at (0.45, 1.45) is
             // about 0.64 from the upper centre, so its 0.1 radius falls short, though a 1 by 3
             // box would contain it.
             o.addComponent<CapsuleCollider2D>().setSize({1, 3});
         },
         {{{0, 1.35f}, true}, {{0.45f, 0}, true}, {{0.45f, 1.45f}, false}}},
        {"two-sided edge",
         [](GameObject& o) {
             // An edge has no interior, so "inside" here means within the probe's radius of the
             // line. One probe is above the line and one below it, where the line is at y = 0.25
             // for x = -1.
             o.addComponent<EdgeCollider2D>().setPoints({{-2, 0}, {0, 0.5f}, {2, 0}});
         },
         {{{0, 0.55f}, true}, {{-1, 0.2f}, true}, {{0, -0.5f}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps the shape of the previous one from answering the
        // probes.
        restart();
        GameObject& o = object("Shape", {0, 0});
        c.build(o);
        run(1);
        for (const Probe& p : c.probes)
            EXPECT_EQ(Physics2D::overlapCircle(p.at, 0.1f) != nullptr, p.inside)
                << "at " << p.at.x << ", " << p.at.y;
    }
}

} // namespace
} // namespace wr::test

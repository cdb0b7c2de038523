// Break-apart on bare part objects: which tiers come off for an impact, once only, the menu's
// fixed pushes, the move to the freed-part layer after 2.5 s of game time, the special parts
// the one-piece shapes their colliders take (made when the vehicle starts) and the wreck's
// pieces passing through each other.
#include "VehicleFixture.h"

#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/detail/Shapes.h"
#include "platform/render/SpriteRenderer.h"
#include "vehicles/CarbrokenController.h"
#include "vehicles/PartOutline.h"

#include <cmath>

namespace wr::test {
namespace {

// These tests crash a controller that has four bare parts and no real vehicle around it, then read
// the outcome from the parts themselves. build() has to come first: it fills parts_ and runs the
// frame in which the controller starts and prepares the part shapes. isBroken() then frees parts,
// and a further step lets the physics turn the pushes into velocities. After restart() the old
// parts are gone with their engine, so build() is needed again. The outline tests at the end need
// no engine and call the shape functions directly.
class BreakApart : public VehicleTest {
  protected:
    /// A controller object with one part per tier and one special part, spread out so that
    /// they never touch, thresholds 200 and 400.
    CarbrokenController& build() {
        GameObject& root = engine().createObject("Wreck");
        auto& broken = root.addComponent<CarbrokenController>();
        const char* names[] = {"Tier0", "Tier1", "Tier2", "Special"};
        for (int i = 0; i < 4; ++i) {
            GameObject& part = engine().createObject(names[i], &root);
            // The parts stand at x = 0, 10, 20 and 30, so no contact between them can disturb the
            // velocities measured later.
            part.transform().setLocalPosition({i * 10.0f, 0, 0});
            // The part's shape is derived from its sprite, so even a bare part needs one.
            part.addComponent<SpriteRenderer>().sprite = "vehicles/Standart/FrontDoor";
            parts_[i] = &part;
        }
        broken.ListObjectNormalDame = {parts_[0]};
        broken.ListObjectNormalDame1 = {parts_[1]};
        broken.ListObjectNormalDame2 = {parts_[2]};
        broken.ListSpecial = {parts_[3]};
        broken.DameNomarl1 = 200;
        broken.DameNormal2 = 400;
        // Runs the controller's first frame, so the shapes exist before a test calls isBroken().
        step();
        return broken;
    }
    // Gives one digit per part in the order tier 0, 1, 2, special. build() adds no Rigidbody2D, so
    // having one marks a part as freed: "1101" means that only tier 2 is still attached.
    std::string freeParts() const {
        std::string out;
        for (auto* p : parts_)
            out += p->getComponent<Rigidbody2D>() ? "1" : "0";
        return out;
    }
    // Not owned: the objects belong to the engine, and the pointers are stale after restart()
    // until build() runs again.
    GameObject* parts_[4] = {};
};

TEST_F(BreakApart, TheImpactDecidesTheTiersAndEachTierComesOffOnce) {
    struct Crash {
        float impact;
        const char* free; // tier 0, 1, 2, special
    };
    // With thresholds 200 and 400, an impact of 150 frees tier 0 only, 250 adds tier 1 and the
    // special part, and exactly 400 already frees tier 2, so the upper threshold is inclusive. The
    // last row shows that a weaker crash in between neither frees nor restores anything.
    struct Case {
        const char* name;
        std::vector<Crash> crashes;
    } cases[] = {
        {"150", {{150, "1000"}}},
        {"250", {{250, "1101"}}},
        {"400", {{400, "1111"}}},
        {"250 then 150 then 400", {{250, "1101"}, {150, "1101"}, {400, "1111"}}},
    };
    for (auto& k : cases) {
        restart();
        CarbrokenController& broken = build();
        for (auto& c : k.crashes) {
            broken.isBroken({1, 1}, c.impact);
            // Checked before the next step, so the bodies have to be added inside isBroken()
            // itself.
            EXPECT_EQ(freeParts(), c.free) << k.name << ", impact " << c.impact;
            step();
        }
    }
}

TEST_F(BreakApart, FreedPartsAreOnePieceShapesPushedAwayAndFallHeavier) {
    CarbrokenController& broken = build();
    const std::vector<Vec2> prepared = partShape(*parts_[0]);
    // Swapping the sprite after the start tells the two moments apart: a shape made at the crash
    // would follow the roof instead of the door. The assertion below makes sure the two outlines
    // really differ.
    parts_[0]->getComponent<SpriteRenderer>()->sprite = "vehicles/Standart/Roof";
    ASSERT_NE(partShape(*parts_[0]), prepared);
    broken.isBroken({3, 4}, 250);
    auto* body = parts_[0]->getComponent<Rigidbody2D>();
    auto* shape = parts_[0]->getComponent<PolygonCollider2D>();
    ASSERT_TRUE(body && shape);
    EXPECT_FLOAT_EQ(body->gravityScale(), broken.Gravity);
    EXPECT_EQ(shape->points(), prepared) << "the shape made at the start, not at the crash";
    EXPECT_EQ(physics_detail::convexPieces(shape->points(), kPartShapeCorners).size(), 1u);
    step();
    // The step has already applied gravity once, lowering v.y by 9.81 * Gravity * 0.02. Adding
    // that back leaves the velocity caused by the push alone.
    Vec2 v = body->velocity() + Vec2{0, 9.81f * broken.Gravity * kStep}; // without gravity
    EXPECT_NEAR(v.y / v.x, 4.0f / 3.0f, 1e-3f) << "pushed along the normalised direction";
    // A force F acting for one step changes the velocity by F * kStep / mass, so this solves for
    // F. The margin of 1 on both bounds absorbs rounding.
    float push = v.length() * body->mass() / kStep;
    EXPECT_GE(push, CarbrokenController::kMinPartPush - 1);
    EXPECT_LE(push, CarbrokenController::kMaxPartPush + 1);
    auto* special = parts_[3]->getComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(special->mass(), CarbrokenController::kSpecialMass);
    EXPECT_FLOAT_EQ(special->gravityScale(), CarbrokenController::kSpecialGravity);
}

TEST_F(BreakApart, InTheMenuPartsGetFixedPushesAlongOneOne) {
    CarbrokenController& broken = build();
    // The flag is static and outlives the engine; SetUp() sets it back to false for the next test.
    GameManager::setIsInMenu(true);
    // The direction (5, -2) is deliberately far from (1, 1), so a menu crash that used its
    // argument would show. The impact is large enough to free all the tiers read below.
    broken.isBroken({5, -2}, SimpleCarController::kLargest);
    EXPECT_EQ(broken.Dir, (Vec2{1, 1}));
    step();
    for (int i = 0; i < 3; ++i) {
        Vec2 v = parts_[i]->getComponent<Rigidbody2D>()->velocity();
        // A push of 850 along (1, 1) has an x share of 850 / 1.414 = 601, which over 0.02 s gives
        // about 12.0 for a body of mass 1. Only x is compared because gravity does not change it.
        EXPECT_NEAR(v.x, 850 / std::sqrt(2.0f) * kStep, 1e-3f) << "tier part " << i;
    }
    Vec2 s = parts_[3]->getComponent<Rigidbody2D>()->velocity();
    // Takes the one step of gravity out again, so that x and y can be compared.
    s.y += 9.81f * CarbrokenController::kSpecialGravity * kStep;
    EXPECT_NEAR(s.x, s.y, 0.02f * s.x) << "special parts fly along (1, 1) too";
    EXPECT_GT(s.x, 50) << "1500 on 25 g: as fast as the world lets a body move";
}

TEST_F(BreakApart, FreedPartsMoveToTheirOwnLayerAfterTwoAndAHalfGameSeconds) {
    struct Case {
        float timeScale;
    } cases[] = {{1}, {0.5f}};
    for (auto& k : cases) {
        restart();
        CarbrokenController& broken = build();
        const int layer = parts_[0]->layer();
        engine().setTimeScale(k.timeScale);
        broken.isBroken({1, 1}, 150);
        // Frames last 0.02 s of real time, so half speed needs twice as many: about 120 frames at
        // scale 1 and 240 at 0.5, both 2.4 s of game time. The 0.2 s added below crosses the 2.5 s
        // mark in either case.
        int frames = static_cast<int>(2.4f / k.timeScale / kStep);
        step(frames);
        EXPECT_EQ(parts_[0]->layer(), layer) << "still colliding as before, scale " << k.timeScale;
        step(static_cast<int>(0.2f / k.timeScale / kStep));
        EXPECT_EQ(parts_[0]->layer(), CarbrokenController::kFreedPartLayer) << k.timeScale;
    }
}

TEST_F(BreakApart, SpecialPartsArePreparedOnTheirLayerOnce) {
    CarbrokenController& broken = build();
    broken.SetLayerSpecial();
    // The repeated call must not add a second collider to the part.
    broken.SetLayerSpecial();
    EXPECT_EQ(parts_[3]->layer(), CarbrokenController::kSpecialPartLayer);
    EXPECT_EQ(parts_[3]->getComponents<PolygonCollider2D>().size(), 1u);
    EXPECT_FALSE(parts_[3]->getComponent<Rigidbody2D>()) << "it rides on the vehicle until a break";
}

TEST_F(BreakApart, PiecesOfOneWreckPassThroughEachOther) {
    CarbrokenController& broken = build();
    // Puts the two parts on top of each other, undoing the spacing of build(), so they would
    // report a contact at once if they could collide.
    parts_[1]->transform().setLocalPosition(parts_[0]->transform().localPosition());
    auto& rec = parts_[0]->addComponent<ContactRecorder>();
    // An impact of 250 frees tiers 0 and 1 together, which gives both overlapping parts a body.
    broken.isBroken({1, 0}, 250);
    step(50);
    EXPECT_EQ(rec.count("begin:Tier1"), 0) << rec.log.size() << " reports";
    EXPECT_EQ(parts_[0]->getComponent<Rigidbody2D>()->collisionGroup(),
              parts_[1]->getComponent<Rigidbody2D>()->collisionGroup());
}

TEST(PartOutline, PartShapesKeepTheirLargestCorners) {
    // Builds a regular polygon with n corners on the unit circle, counter-clockwise.
    auto circle = [](int n) {
        std::vector<Vec2> p;
        for (int i = 0; i < n; ++i)
            p.push_back({std::cos(6.2831853f * i / n), std::sin(6.2831853f * i / n)});
        return p;
    };
    struct Case {
        std::vector<Vec2> hull;
        size_t limit, corners;
    } cases[] = {
        {circle(40), kPartShapeCorners, 8},
        {circle(5), kPartShapeCorners, 5},                    // few enough already
        {{{0, 0}, {4, 0}, {4, 1}, {2, 1.01f}, {0, 1}}, 4, 4}, // the flattest corner goes
    };
    for (auto& k : cases) {
        auto shape = simplifyConvex(k.hull, k.limit);
        ASSERT_EQ(shape.size(), k.corners);
        // For scale: the 40-corner circle has an area of about 3.13 and a regular octagon in it
        // 2.83, roughly 90 percent. The absolute value makes the check independent of the winding.
        EXPECT_GT(std::abs(physics_detail::signedArea(shape)),
                  0.85f * std::abs(physics_detail::signedArea(k.hull)))
            << "most of the area stays";
        EXPECT_EQ(physics_detail::convexPieces(shape, kPartShapeCorners).size(), 1u);
    }
    // The corner (2, 1.01) rises only 0.01 above the line between its neighbours, so it goes
    // first, and the others keep their order.
    EXPECT_EQ(simplifyConvex(cases[2].hull, 4),
              (std::vector<Vec2>{{0, 0}, {4, 0}, {4, 1}, {0, 1}}));
}

TEST(PartOutline, ConvexHullOfPoints) {
    struct Case {
        std::vector<Vec2> points;
        size_t corners;
    } cases[] = {
        {{{0, 0}, {2, 0}, {2, 1}, {0, 1}, {1, 0.5f}}, 4}, // an inner point is dropped
        {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}, 3},            // a point on an edge is dropped
        {{{0, 0}, {0, 0}, {1, 1}}, 0},                    // fewer than 3 distinct points
        {{{0, 0}, {1, 1}, {2, 2}}, 0},                    // all on one line
    };
    for (auto& k : cases) {
        auto hull = convexHull(k.points);
        EXPECT_EQ(hull.size(), k.corners);
        const size_t n = hull.size();
        // Checks each corner with its two successors, wrapping round at the end. An empty hull
        // skips the loop, so the modulo never sees n = 0.
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = hull[i], b = hull[(i + 1) % n], c = hull[(i + 2) % n];
            EXPECT_GT(cross(b - a, c - b), 0) << "counter-clockwise, no straight corners";
        }
    }
}

} // namespace
} // namespace wr::test

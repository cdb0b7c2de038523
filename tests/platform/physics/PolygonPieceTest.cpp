// Polygon outlines far from their body's origin: slivers whose area hides in rounding are
// dropped with a warning instead of reaching Box2D (which aborts on them).
#include "PhysicsFixture.h"

#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/detail/Shapes.h"
#include "platform/runtime/Log.h"

namespace wr::test {
namespace {

using physics_detail::convexPieces;

// Three points on one line near (3400, 3400): the absolute-coordinate area formula gives 0.5.
const std::vector<Vec2> kFarSliver = {
    {3409.57886f, 3404.11792f}, {3410.61206f, 3404.81543f}, {3411.64526f, 3405.51294f}};

std::vector<Vec2> shifted(std::vector<Vec2> pts, Vec2 by) {
    for (Vec2& p : pts)
        p = p + by;
    return pts;
}

TEST(PolygonPieceTest, SliversAreDroppedWhereverTheyLie) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        size_t pieces;
    };
    const Case cases[] = {
        {"collinear far from the origin", kFarSliver, 0},
        {"needle 200 m long", {{3400, 3400}, {3600, 3400}, {3500, 3400.0002f}}, 0},
        {"corners welded apart from neighbours", {{0, 0}, {1, 0}, {0.001f, 0.0001f}, {0, 1}}, 0},
        {"unit square far away", shifted({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3400, 3400}), 1},
        {"small triangle far away", shifted({{0, 0}, {0.05f, 0}, {0, 0.05f}}, {-3400, 3400}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(convexPieces(c.outline, b2_maxPolygonVertices).size(), c.pieces);
    }
}

using PolygonColliderBuildTest = PhysicsTest;

TEST_F(PolygonColliderBuildTest, ColliderWithoutUsablePiecesIsALoggedSkip) {
    LogCapture::clear();
    GameObject& shard = object("Shard", {0, 5});
    shard.addComponent<Rigidbody2D>();
    shard.addComponent<PolygonCollider2D>().setPoints(kFarSliver);
    run(5);
    EXPECT_TRUE(LogCapture::contains("Shard: PolygonCollider2D: polygon has no area"));
    EXPECT_LT(pos(shard).y, 5.0f); // the body still exists and falls
}

} // namespace
} // namespace wr::test

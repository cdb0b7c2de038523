// Physics from data: components in scene files, the project's layer settings, and fresh
// worlds per scene load.
#include "PhysicsFixture.h"

#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/runtime/Layers.h"
#include "platform/runtime/Log.h"

namespace wr::test {
namespace {

using SceneFileTest = PhysicsTest;

// The bob starts at (1.5, 2) and its anchor (-1.5, 0) puts the pin at (0, 2), right on Pivot, so
// the hinge begins without a gap to close. Pivot is kinematic and carries the load without
// falling. At its lowest the bob reaches y = 2 - 1.5 - 0.25 = 0.25, well clear of the floor line
// at y = -3.
const char* kPendulumScene = R"({"objects": [
  {"name": "Floor", "layer": "Ground", "components": [
     {"type": "EdgeCollider2D", "points": [[-10, -3], [10, -3]], "friction": 0.8}]},
  {"name": "Pivot", "position": [0, 2], "components": [
     {"type": "Rigidbody2D", "bodyType": "Kinematic"}]},
  {"name": "Bob", "position": [1.5, 2], "layer": 9, "components": [
     {"type": "Rigidbody2D", "mass": 2, "gravityScale": 1, "angularDrag": 0},
     {"type": "CircleCollider2D", "radius": 0.25, "bounciness": 0.1},
     {"type": "HingeJoint2D", "connectedBody": "Pivot", "anchor": [-1.5, 0],
      "breakForce": 1000, "useLimits": false}]}
]})";

TEST_F(SceneFileTest, BodiesAndJointsLoadFromAScene) {
    ASSERT_TRUE(engine().loadSceneJson(nlohmann::json::parse(kPendulumScene), "pendulum.json"));
    GameObject* bob = engine().find("Bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(engine().find("Floor")->layer(), Layers::nameToLayer("Ground"));
    auto* rb = bob->getComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->mass(), 2, 1e-5);
    auto* hinge = bob->getComponent<HingeJoint2D>();
    EXPECT_EQ(hinge->connectedBody(), engine().find("Pivot")->getComponent<Rigidbody2D>());
    EXPECT_EQ(hinge->breakForce(), 1000);
    // The scene gives no breakTorque, so this checks the default a missing field leaves behind.
    EXPECT_EQ(hinge->breakTorque(), kInfinity);
    // 30 frames of 0.02 s make 0.6 s, during which the bob swings down from level with its pin.
    run(30);
    EXPECT_TRUE(hinge->isActive());
    EXPECT_NEAR(distance(pos(*bob), {0, 2}), 1.5f, 0.02f); // swings on the pin
    // A bob that never moved would also keep its distance of 1.5, so the drop in height is what
    // proves the swing.
    EXPECT_LT(pos(*bob).y, 1.5f);
    // A copy of a live object copies its bodies and joints too.
    GameObject* copy = engine().instantiate(*bob);
    ASSERT_NE(copy, nullptr);
    // No frame runs between the copy and this check: the copied joint has to be active as soon as
    // instantiate returns.
    EXPECT_TRUE(copy->getComponent<HingeJoint2D>()->isActive());
}

TEST_F(SceneFileTest, BadPhysicsFieldsRejectTheFile) {
    struct Case {
        const char* component;
        const char* needle;
    };
    // One row per kind of mistake: an unknown enum name, a value of the wrong type, and an unknown
    // key inside a nested object.
    const Case cases[] = {
        {R"({"type": "Rigidbody2D", "bodyType": "Floaty"})", "Rigidbody2D.bodyType: unknown value"},
        {R"({"type": "CircleCollider2D", "radius": "big"})",
         "CircleCollider2D.radius: expected a number"},
        {R"({"type": "WheelJoint2D", "motor": {"speed": 3}})", "WheelJoint2D.motor: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // Without clearing, a message logged for an earlier row could satisfy the check of a later
        // one.
        LogCapture::clear();
        auto doc = nlohmann::json::parse(
            std::string(R"({"objects": [{"name": "X", "components": [)") + c.component + "]}]}");
        EXPECT_FALSE(engine().loadSceneJson(doc, "bad.json"));
        EXPECT_TRUE(LogCapture::contains(std::string("bad.json: X: ") + c.needle));
    }
}

TEST_F(SceneFileTest, ProjectSettingsNameTheGameLayers) {
    // The collision checks below use bare numbers, so this table also ties them to names: 18
    // against 9 is CarPart against Player.
    const std::pair<const char*, int> layers[] = {
        {"Ground", 8},       {"Player", 9},   {"Car", 10},         {"CarSpecial", 13},
        {"EnemyBroken", 15}, {"CarPart", 18}, {"PlayerOutCar", 23}};
    for (auto [name, layer] : layers)
        EXPECT_EQ(Layers::nameToLayer(name), layer) << name;
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(18, 9));  // freed parts leave the rider alone
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(18, 8)); // but land on the ground
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(23, 10));
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(9, 10));
    EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -9.81f}));
}

TEST_F(SceneFileTest, LayerMasksReadNumbersOrLayerNames) {
    struct Case {
        const char* json;
        uint32_t mask;
        const char* error;
    };
    // 768 is 256 + 512, bits 8 and 9. A list may mix names and layer numbers, but a bare name
    // outside a list is refused even when the layer exists.
    const Case cases[] = {
        {"768", 768, ""},
        {R"(["Ground", "PlayerOutCar", 4])", (1u << 8) | (1u << 23) | (1u << 4), ""},
        {R"(["Ground", "Lava"])", 0, "unknown layer \"Lava\""},
        {R"("Ground")", 0, "expected a layer mask number or a list of layer names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LayerMask m;
        LoadContext ctx;
        EXPECT_EQ(FieldCodec<LayerMask>::read(m, nlohmann::json::parse(c.json), ctx), c.error);
        // An empty error text means success. The mask is compared only then, so the 0 in the
        // failing rows is just a filler.
        if (!*c.error) {
            EXPECT_EQ(m.value, c.mask);
        }
    }
    EXPECT_TRUE(LayerMask(1u << 9).contains(41)); // layer 41 tests bit 9
}

// Derives from EngineFixture directly because PhysicsTest makes its engine in SetUp, while these
// tests must write their resource files before the engine starts.
class TempResources : public EngineFixture {};

TEST_F(TempResources, BrokenSettingsAreReportedWithFileAndField) {
    // Both fields are wrong on purpose: each must get its own message, so the first error may not
    // end the reading.
    dir_.write("project/PhysicsSettings.json",
               R"({"collisionMatrix": ["0101"], "gravity": "down"})");
    Engine& e = makeEngine({.frameSeconds = kPhysicsFrame});
    e.addSystem<PhysicsWorld>(e);
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(3, 4)); // defaults: everything collides
    EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -9.81f}));
    closeEngine();
    std::string file = (dir_.path() / "project/PhysicsSettings.json").string();
    EXPECT_TRUE(LogCapture::contains(file + ": collisionMatrix: expected 32 rows"));
    EXPECT_TRUE(LogCapture::contains(file + ": gravity: expected [x, y]"));
}

// Loading the same scene twice replays it exactly: every load starts a fresh world.
TEST_F(TempResources, EachSceneLoadReplaysTheSameWay) {
    // The objects array stays open here; the loop appends the boxes, and the closing "]}" is added
    // when the file is written.
    std::string scene = R"({"objects": [{"name": "Floor", "components": [
        {"type": "BoxCollider2D", "size": [30, 1]}]})";
    // Each box is shifted and turned a little more than the last: box 2 starts at (-1.26, 2.8),
    // rotated by 26.
    for (int i = 0; i < 12; ++i)
        scene += R"(, {"name": "B)" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(0.37 * i - 2) + ", " + std::to_string(1 + 0.9 * i) +
                 R"(], "rotation": )" + std::to_string(13 * i) +
                 R"(, "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]})";
    dir_.write("scenes/Pile.json", scene + "]}");
    dir_.write("project/PhysicsSettings.json", "{}");
    Engine& e = makeEngine({.frameSeconds = kPhysicsFrame});
    e.addSystem<PhysicsWorld>(e);
    std::vector<std::vector<Vec2>> runs;
    // Both rounds share one engine and one PhysicsWorld system, so only the scene load can reset
    // the state between them.
    for (int r = 0; r < 2; ++r) {
        ASSERT_TRUE(e.loadSceneNow("Pile"));
        e.runFrames(150);
        runs.emplace_back();
        for (int i = 0; i < 12; ++i)
            runs.back().push_back(e.find("B" + std::to_string(i))->transform().position().xy());
    }
    // Positions are compared exactly, without a tolerance, so even a rounding difference between
    // the two runs fails the test.
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace
} // namespace wr::test

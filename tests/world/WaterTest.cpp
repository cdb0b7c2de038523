// Water and sharks: the surface's layout and integration (widths 50, 2 and 1; the step capped
// at 1), one splash per 0.25 s, who is hunted, a victim marked by one shark never picked by
// another, a shark leaving its rectangle, a bite, and the pools' moored barrel that its
// ballast rights.
#include "platform/physics/HingeJoint2D.h"
#include "world/WorldFixture.h"
#include "world/water/SharkHeadController.h"
#include "world/water/SharkID.h"
#include "world/water/SharkMovement.h"
#include "world/water/Water2DController.h"
#include "world/water/WaterLine2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace wr {
namespace {

using test::WorldFixture;

// Each test builds its small LV4 from JSON with surface(), pool() or open(), then either runs
// frames or calls a trigger handler directly. References taken from the engine belong to that one
// level, so tests that loop over cases fetch them again after each rebuild.
class WaterTest : public WorldFixture {
  protected:
    WaterLine2D& surface(int width) {
        open("LV4", R"([{"name": "Surface", "components": [{"type": "WaterLine2D", "Width": )" +
                        std::to_string(width) + "}]}]");
        // This frame already performs one integration step, so with three or more parts the caller
        // gets a surface that has begun to move.
        engine().frame();
        return component<WaterLine2D>("Surface");
    }
    // Returns a copy in part order: index i is part i, and an earlier result stays valid for
    // comparison after the surface moves.
    std::vector<float> heights(const WaterLine2D& w) {
        std::vector<float> ys;
        for (const auto& p : w.parts)
            ys.push_back(p.gameObject->transform().localPosition().y);
        return ys;
    }
    /// A pool with a splash effect to hand out, and bodies on the Player and Car layers.
    void pool(const std::string& extra = "") {
        // Written before the level opens, because the pool there names this file as its template.
        dir_.write("Effects/bongbongwater.json", R"({"name": "bongbongwater"})");
        // The water box reaches up to y 5 (half of 10) and the bodies wait at y 40 without a
        // Rigidbody2D, so none enters by itself; fallIn decides when. Only Wheel is on a layer the
        // controller does not list. The extra objects are pasted before the closing bracket, so a
        // non-empty text must start with a comma.
        open("LV4", R"([{"name": "Pool", "components": [{"type": "SimplePool",
            "objectTemplates": ["Effects/bongbongwater"], "amountToBuffer": [4]}]},
            {"name": "Water", "tag": "Water", "components": [{"type": "BoxCollider2D",
             "size": [40, 10], "isTrigger": true}, {"type": "Water2DController",
             "layers": ["Player"]}]},
            {"name": "A", "layer": "Player", "position": [0, 40], "components": [
             {"type": "BoxCollider2D"}]},
            {"name": "B", "layer": "Player", "position": [5, 40], "components": [
             {"type": "BoxCollider2D"}]},
            {"name": "Wheel", "layer": "Car", "position": [10, 40], "components": [
             {"type": "BoxCollider2D"}]})" +
                        extra + "]");
        engine().frame();
    }
    Water2DController& water() { return component<Water2DController>("Water"); }
    // Calls the handler directly instead of waiting for a physics contact, so entry happens at an
    // exact moment. The named object must have a collider, since the pointer is dereferenced
    // unchecked.
    void fallIn(const std::string& name) {
        water().onTriggerBegin(*find(name).getComponent<Collider>());
    }
    // Buffered copies share the effect's name, so being active is what tells a splash in use from
    // one waiting in the pool.
    int splashesShown() {
        int n = 0;
        engine().forEachObject([&](GameObject& o) {
            if (o.name() == "bongbongwater" && o.activeInHierarchy()) ++n;
        });
        return n;
    }
};

// Part i sits at x = i - 25, which puts the first of the fifty at -25 and the last at 49 - 25 =
// 24.
TEST_F(WaterTest, FiftyPartsSitAroundTheMiddleOneThatStartsTenUp) {
    WaterLine2D& w = surface(50);
    ASSERT_EQ(w.parts.size(), 50u);
    EXPECT_FLOAT_EQ(w.parts.front().gameObject->transform().localPosition().x, -25);
    EXPECT_FLOAT_EQ(w.parts.back().gameObject->transform().localPosition().x, 24);
    EXPECT_EQ(w.parts.back().mesh, nullptr) << "the last point has no segment";
    ASSERT_NE(w.parts[0].mesh, nullptr);
    EXPECT_EQ(w.parts[0].mesh->vertices.size(), 6u);
    EXPECT_EQ(w.parts[0].mesh->triangles.size(), 12u);
    EXPECT_EQ(w.parts[0].gameObject->name(), "WavePart");
    // The first frame already ran one integration step; before it part 25 stood at 10.
    EXPECT_GT(heights(w)[25], 0);
    EXPECT_GT(heights(w)[24], 0) << "the ripple spreads to the neighbours";
    runSeconds(30);
    // One part starts at 10 and the other 49 at 0, so the level they share is 10 / 50 = 0.2.
    for (float y : heights(w))
        EXPECT_NEAR(y, 10.0f / 50, 0.5f) << "it settles, keeping the raised water";
}

// The raised part has index width / 2: 0 for one part and 1 for two. That is the last part in both
// cases, which is why back() is checked.
TEST_F(WaterTest, WithOneOrTwoPartsTheSurfaceNeverMoves) {
    for (int width : {1, 2}) {
        // GoogleTest calls these once per test, so the loop calls them itself to give each width a
        // fresh engine.
        TearDown();
        SetUp();
        WaterLine2D& w = surface(width);
        std::vector<float> start = heights(w);
        runSeconds(2);
        EXPECT_EQ(heights(w), start) << width;
        EXPECT_FLOAT_EQ(start.back(), 10) << width << ": the middle part stays up";
    }
}

// The step is the frame time times 25, capped at 1. A 1/60 s frame gives 25/60, moving the middle
// from 10 to about 0.56; a 0.1 s frame would give 2.5, is cut to 1 and lands at -3.33.
TEST_F(WaterTest, ALongFrameStepsTheRippleByAtMostOne) {
    // Three parts: the middle one at 10 pulls towards the mean of the three, 10 / 3.
    for (auto [frame, expected] : {std::pair{0.1, 10.0f / 3 - 20.0f / 3},
                                   std::pair{1.0 / 60, 10.0f / 3 - 20.0f / 3 * 25 / 60}}) {
        TearDown();
        SetUp();
        // The clock must be set after SetUp, which renews the engine, and before surface(), whose
        // single frame is the one being measured.
        engine().setClock(std::make_unique<FixedClock>(frame));
        WaterLine2D& w = surface(3);
        EXPECT_NEAR(heights(w)[1], expected, 1e-4f) << frame;
    }
}

// Part 15 stands at x -10 and part 16 at -9, so -9.5 falls in the segment that part 15 begins. No
// frame runs between the readings, so the difference is the splash alone, without any ripple.
TEST_F(WaterTest, TheSegmentUnderAPointIsTheOneASplashRaises) {
    WaterLine2D& w = surface(50);
    std::vector<float> before = heights(w);
    w.Splash(Vec2{-9.5f, -1}, 2);
    std::vector<float> after = heights(w);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_FLOAT_EQ(after[i] - before[i], i == 15 ? 2 : 0) << i;
    w.Splash(Vec2{-9.5f, -30}, 2);
    EXPECT_EQ(heights(w), after) << "below the drawn water nothing is raised";
}

TEST_F(WaterTest, BodiesFallingInWithinAQuarterSecondMakeOneSplash) {
    // The gaps lie on either side of the 0.25 s limit: 0.1 s falls within it and 0.3 s is past it.
    for (auto [gap, splashes] : {std::pair{0.1, 1}, std::pair{0.3, 2}}) {
        TearDown();
        SetUp();
        pool();
        fallIn("A");
        runSeconds(gap);
        fallIn("B");
        EXPECT_EQ(splashesShown(), splashes) << gap;
        EXPECT_EQ(water().Targets.size(), 2u) << "both are listed either way";
    }
}

TEST_F(WaterTest, ABodyOffTheHuntedLayersSplashesButIsNeverHunted) {
    pool();
    fallIn("Wheel");
    EXPECT_EQ(splashesShown(), 1);
    // The layer list filters who enters Targets, not who makes a splash.
    EXPECT_TRUE(water().Targets.empty());
    fallIn("A");
    fallIn("A");
    EXPECT_EQ(water().Targets.size(), 2u) << "an object entering twice is listed twice";
}

// Starts with a comma because pool() appends it to its array. Both sharks start inside the same
// rectangle, so either one may take the first victim.
const char* kTwoSharks = R"(,
    {"name": "S1", "position": [0, -2], "components": [{"type": "SharkMovement", "MinX": -20,
     "MaxX": 20, "MinY": -5, "MaxY": 5}]},
    {"name": "S2", "position": [4, -2], "components": [{"type": "SharkMovement", "MinX": -20,
     "MaxX": 20, "MinY": -5, "MaxY": 5}]})";

TEST_F(WaterTest, AVictimMarkedByOneSharkIsNeverPickedByAnother) {
    pool(kTwoSharks);
    fallIn("A");
    engine().runFrames(30);
    auto& s1 = component<SharkMovement>("S1");
    auto& s2 = component<SharkMovement>("S2");
    // Each comparison counts as 0 or 1, so the sum is the number of sharks chasing A.
    int hunters = (s1.Target.get() == &find("A")) + (s2.Target.get() == &find("A"));
    EXPECT_EQ(hunters, 1);
    EXPECT_EQ(find("A").getComponents<SharkID>().size(), 1u);
    // Chosen by who has no target, so the test does not depend on which shark updates first.
    SharkMovement& other = s1.Target ? s2 : s1;
    EXPECT_EQ(other.State, SharkState::Idle) << "waits for a victim of its own";
    fallIn("B");
    // Waits at most 60 frames and stops on the frame the target appears, so the state is read
    // right after the pick.
    for (int frame = 0; frame < 60 && !other.Target; ++frame)
        engine().frame();
    EXPECT_EQ(other.Target.get(), &find("B")) << "takes the next unmarked one";
    EXPECT_EQ(other.State, SharkState::TargetIsFound);
}

TEST_F(WaterTest, ASharkOutsideItsRectangleGivesUpTheChase) {
    pool(kTwoSharks);
    fallIn("A");
    engine().frame();
    auto& shark = component<SharkMovement>("S1").Target ? component<SharkMovement>("S1")
                                                        : component<SharkMovement>("S2");
    ASSERT_EQ(shark.State, SharkState::TargetIsFound);
    // x 30 lies beyond MaxX 20; the next frame has to notice it and drop the chase.
    shark.transform().setPosition({30, 0, 1});
    engine().frame();
    EXPECT_EQ(shark.State, SharkState::Wander);
    EXPECT_FALSE(shark.CanFinding);
    EXPECT_TRUE(shark.Wander);
}

// The head is a child of the shark, and its bite changes the SharkMovement on the parent. Torso
// and Arm have no gravity, so they stay at y 30 and the bite comes only from the direct call.
TEST_F(WaterTest, ABiteTakesTheLimbOffAndPausesTheHuntForFiveAndAHalfSeconds) {
    pool(R"(, {"name": "Shark", "components": [{"type": "SharkMovement", "MinX": -20, "MaxX": 20,
        "MinY": -5, "MaxY": 5}], "children": [{"name": "Head", "components": [{"type":
        "SharkHeadController", "layers": ["Player"]}]}]},
        {"name": "Torso", "position": [0, 30], "components": [{"type": "Rigidbody2D",
         "gravityScale": 0}]},
        {"name": "Arm", "layer": "Player", "position": [0, 30], "components": [
         {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"},
         {"type": "HingeJoint2D", "connectedBody": "Torso"}]})");
    auto& shark = component<SharkMovement>("Shark");
    auto& head = component<SharkHeadController>("Shark/Head");
    // The wheel goes first, while the shark can still hunt, so a wrongly accepted layer would show
    // in CanFinding.
    head.onTriggerBegin(*find("Wheel").getComponent<Collider>());
    EXPECT_TRUE(shark.CanFinding) << "the wheel is not on the bitten layers";
    head.onTriggerBegin(*find("Arm").getComponent<Collider>());
    EXPECT_FALSE(component<HingeJoint2D>("Arm").enabled()) << "the limb comes off";
    EXPECT_EQ(shark.State, SharkState::Wander);
    EXPECT_FALSE(shark.CanFinding);
    EXPECT_FALSE(shark.Canflip);
    // 5.4 s is just short of the 5.5 s pause, and the further 0.2 s brings it to 5.6, just past
    // it.
    runSeconds(5.4);
    EXPECT_FALSE(shark.CanFinding);
    runSeconds(0.2);
    EXPECT_TRUE(shark.CanFinding);
    EXPECT_TRUE(shark.Canflip);
}

// A file that cannot be opened leaves nothing to parse, so parse throws and the test fails there.
nlohmann::json shipped(const std::string& path) {
    std::ifstream file(std::string(WR_RESOURCES_DIR) + "/" + path);
    return nlohmann::json::parse(file);
}

/// The pools' barrel as generated, and the same barrel without its Buoyancy2D.
void writeBarrels(test::TempDir& dir) {
    const std::string sprite = "sprites/world/props/Barrel.json";
    dir.write(sprite, shipped(sprite).dump());
    nlohmann::json barrel = shipped("World/Water/Barrel.json");
    // Must be written before the erase below, which edits this same JSON object in place through a
    // reference.
    dir.write("World/Water/Barrel.json", barrel.dump());
    auto& comps = barrel["components"];
    comps.erase(std::remove_if(comps.begin(), comps.end(),
                               [](const auto& c) { return c["type"] == "Buoyancy2D"; }),
                comps.end());
    dir.write("World/Water/PlainBarrel.json", barrel.dump());
}

TEST_F(WaterTest, TheMooredBarrelFloatsUprightOnlyWithItsBallast) {
    // The templates have to be on disk before the level that names them opens.
    writeBarrels(dir_);
    struct Case {
        const char* name;
        const char* tilted;
        float angleAfter;
    };
    // Knocked 50 degrees over: the ballast brings it back; held at its centre of mass it
    // stays where it was pushed.
    const Case cases[] = {{"Barrel", "B1", 0}, {"PlainBarrel", "B2", 50}};
    open("LV4", R"([{"template": "World/Water/Barrel", "name": "B1", "position": [0, -50.5],
                     "rotation": 50},
                    {"template": "World/Water/PlainBarrel", "name": "B2", "position": [10, -50.5],
                     "rotation": 50}])");
    runSeconds(6);
    // Three degrees of tolerance keep the outcomes far apart: B1 must end within 3 degrees of
    // upright, B2 between 47 and 53.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = find(c.tilted).transform();
        EXPECT_NEAR(t.angle(), c.angleAfter, 3);
        EXPECT_NEAR(t.position().y, -50.5, 0.05) << "moored at the surface";
    }
}

} // namespace
} // namespace wr

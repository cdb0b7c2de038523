// Numbers a content file cannot mean: out of float range, past an integer's width, beyond an
// enumeration, or nested without end. Each is a clear error naming file and field; nothing
// of the file is built and nothing reaches the physics engine.
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// One field for each numeric width the range checks must tell apart, so a number can fit one field
// and overflow another: 40000 fits `count` but not `small`.
class Gauge : public Component {
  public:
    float reading = 0;
    int count = 0;
    int16_t small = 0;
    static void reflect(TypeBuilder<Gauge>& t) {
        t.field("reading", &Gauge::reading)
            .field("count", &Gauge::count)
            .field("small", &Gauge::small);
    }
};
// Registration is what lets a scene's "type": "Gauge" find this class.
WR_REGISTER_COMPONENT(Gauge);

class ContentRangeTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    void SetUp() override { LogCapture::clear(); }
    /// Loads a one-object scene with `object` and steps it; true when it loaded.
    bool loadAndStep(const std::string& object) {
        // The text is spliced in unparsed, so literals such as 18446744073709551615 reach the
        // loader exactly as a content file would hold them.
        dir.write("scenes/Level.json", R"({"objects": [)" + object + "]}");
        Engine e(std::make_unique<FixedClock>(), dir.path());
        // Physics is added before the load, so a bad number that slipped past the loader would
        // meet the simulation in the frames below.
        e.addSystem<PhysicsWorld>(e);
        bool ok = e.loadSceneNow("Level");
        // The frames run after a refused load too, which shows the engine keeps stepping after the
        // error.
        e.runFrames(3);
        return ok;
    }
};

// Several limits are tighter than the C++ type: -3e38 fits a float yet is refused for `reading`.
// Others catch wrap-around: 4294967297 is 2^32 + 1, so cutting it to 32 bits would turn it into a
// plausible 1.
TEST_F(ContentRangeTest, OutOfRangeNumbersAreRejectedByField) {
    struct Case {
        const char* object;
        const char* expected;
    } cases[] = {
        {R"({"name": "Car", "position": [1e39, 0]})",
         "Car: position: item 0: 1e+39 is out of range"},
        {R"({"name": "Car", "position": [0, 2e6, 0]})",
         "Car: position: item 1: 2e+06 is out of range"},
        {R"({"name": "Car", "scale": 1e30})", "Car: scale: 1e+30 is out of range"},
        {R"({"name": "Car", "scale": [1, 5000]})", "Car: scale: item 1: 5000 is out of range"},
        {R"({"name": "Car", "rotation": 1e39})", "Car: rotation: 1e+39 is out of range"},
        {R"({"name": "Car", "layer": 4294967297})", "Car: layer: expected a layer number 0-31"},
        {R"({"name": "Car", "layer": -1})", "Car: layer: expected a layer number 0-31"},
        {R"({"name": "Car", "components": [{"type": "Rigidbody2D", "bodyType": 99}]})",
         "Car: Rigidbody2D.bodyType: unknown value 99"},
        {R"({"name": "Car", "components": [{"type": "Rigidbody2D", "mass": 1e39}]})",
         "Car: Rigidbody2D.mass: 1e+39 is out of range"},
        {R"({"name": "Car", "components": [{"type": "Gauge", "reading": -3e38}]})",
         "Car: Gauge.reading: -3e+38 is out of range"},
        {R"({"name": "Car", "components": [{"type": "Gauge", "count": 4294967297}]})",
         "Car: Gauge.count: 4294967297 is out of range"},
        {R"({"name": "Car", "components": [{"type": "Gauge", "count": 1e300}]})",
         "Car: Gauge.count: 1e+300 is out of range"},
        {R"({"name": "Car", "components": [{"type": "Gauge", "count": 18446744073709551615}]})",
         "Car: Gauge.count: 18446744073709551615 is out of range"},
        {R"({"name": "Car", "components": [{"type": "Gauge", "small": 40000}]})",
         "Car: Gauge.small: 40000 is out of range (-32768 to 32767)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.object);
        // Without this a message from an earlier case could satisfy the check for a later one.
        LogCapture::clear();
        EXPECT_FALSE(loadAndStep(c.object));
        EXPECT_TRUE(LogCapture::contains(c.expected)) << "wanted: " << c.expected;
    }
}

// The accepting side of the limits: position 1e6 loads where 2e6 is refused, scale 1000 where 5000
// is refused, and `count` and `small` take the last value their integer types can hold.
TEST_F(ContentRangeTest, NumbersAtTheEdgeOfTheirRangeStillLoad) {
    EXPECT_TRUE(loadAndStep(R"({"name": "Car", "position": [-1e6, 1e6], "scale": [1000, -1000],
        "layer": 31, "components": [{"type": "Gauge", "count": -2147483648, "small": 32767,
        "reading": 1e6}, {"type": "Rigidbody2D", "bodyType": 2}]})"));
}

// Bad project settings are treated more mildly than a bad scene: the error is logged, the scene
// still loads and gravity stays at its default.
TEST_F(ContentRangeTest, GravityOutOfRangeKeepsTheDefault) {
    dir.write("project/PhysicsSettings.json", R"({"gravity": [0, -1e39]})");
    dir.write("scenes/Level.json", R"({"objects": []})");
    Engine e(std::make_unique<FixedClock>(), dir.path());
    e.addSystem<PhysicsWorld>(e);
    ASSERT_TRUE(e.loadSceneNow("Level"));
    EXPECT_TRUE(LogCapture::contains("PhysicsSettings.json: gravity: expected [x, y]: item 1: "
                                     "-1e+39 is out of range"));
    EXPECT_FLOAT_EQ(Physics2D::gravity().y, -9.81f);
}

// Recursing once per level over 20000 levels could exhaust the stack, so the refusal has to come
// at a fixed depth, well before the innermost object.
TEST_F(ContentRangeTest, ChildrenNestedWithoutEndAreRefusedWithoutOverflowingTheStack) {
    constexpr int kLevels = 20000;
    std::string object;
    // Builds 20000 openings, one empty object, then 20000 matching closings. The text is valid
    // JSON, so the nesting depth is the reason it is refused.
    for (int i = 0; i < kLevels; ++i)
        object += R"({"name": "n", "children": [)";
    object += "{}";
    for (int i = 0; i < kLevels; ++i)
        object += "]}";
    EXPECT_FALSE(loadAndStep(object));
    EXPECT_TRUE(LogCapture::contains("children: objects nest deeper than 256 levels"));
}

} // namespace
} // namespace wr

/*
 * Writes small JSON scenes and templates into a temporary directory, loads them through an Engine
 * rooted there, and checks the objects or the logged complaint that results. The Sample component
 * offers the loader fields of many kinds; the names it gives in reflect() are the keys used in the
 * files. Each test writes its files before it creates the engine. The engine runs on a fixed
 * clock, so tests measure time by counting frames.
 */
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

enum class Mood { Calm, Angry };

// A nested value with a field table of its own: it is read from a JSON object inside the
// component's, and a key missing from the table is an error there too.
struct Tuning {
    float force = 0;
    int count = 0;
    static void reflect(StructFields<Tuning>& f) {
        f.field("force", &Tuning::force);
        f.field("count", &Tuning::count);
    }
};

// Holds the settings a file can fill in, plus two probes, calls and createdSawTarget, which are
// left out of reflect() and only record what happened.
class Sample : public Component {
  public:
    float PlayerForce = 1;
    int lives = 3;
    bool armed = false;
    std::string label;
    Mood mood = Mood::Calm;
    Vec3 offset;
    Color tint;
    Tuning tuning;
    Ref<GameObject> target;
    Ref<Sample> partner;
    Template effect;
    std::vector<float> steps;
    int calls = 0;
    bool createdSawTarget = false;
    // Runs during loading and notes whether the target was already bound, which a check made after
    // the load could not tell.
    void onCreate() override { createdSawTarget = static_cast<bool>(target); }
    void Fire() { ++calls; }
    // Only what is listed here can be set from a file or called by name; any other key is reported
    // as an unknown field.
    static void reflect(TypeBuilder<Sample>& t) {
        t.field("PlayerForce", &Sample::PlayerForce)
            .field("lives", &Sample::lives)
            .field("armed", &Sample::armed)
            .field("label", &Sample::label)
            .field("mood", &Sample::mood)
            .field("offset", &Sample::offset)
            .field("tint", &Sample::tint)
            .field("tuning", &Sample::tuning)
            .field("target", &Sample::target)
            .field("partner", &Sample::partner)
            .field("effect", &Sample::effect)
            .field("steps", &Sample::steps)
            .op("Fire", &Sample::Fire);
    }
};
WR_REGISTER_COMPONENT(Sample);

} // namespace
} // namespace wr
// The names stand in the order of the enumerators. A file's "Angry" becomes Mood::Angry, while a
// word outside the list is refused.
WR_ENUM_NAMES(wr::Mood, "Calm", "Angry");

namespace wr {
namespace {

using nlohmann::json;

class SceneLoaderTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    // Declared after dir and so destroyed before it: the directory still exists while the engine
    // shuts down.
    std::unique_ptr<Engine> engine;
    void SetUp() override { LogCapture::clear(); }
    // The engine is made on request and not in SetUp(), so that a test can write its files first.
    // A second call would replace the engine and end the life of the objects in the first.
    Engine& start() {
        engine = std::make_unique<Engine>(std::make_unique<FixedClock>(), dir.path());
        return *engine;
    }
};

TEST_F(SceneLoaderTest, FieldsOfEveryKindAndReferencesAreSet) {
    // Car comes first but refers to Wall/Brick further down, so references cannot be resolved
    // while the objects are being read one by one.
    dir.writeJson("scenes/Level.json", json::parse(R"({"objects": [
      {"name": "Car", "tag": "Player", "layer": 9, "position": [1, 2], "rotation": 90,
       "components": [{"type": "Sample", "PlayerForce": 7.5, "lives": 5, "armed": true,
          "label": "go", "mood": "Angry", "offset": [1, 2, 3], "tint": "#FF0000",
          "tuning": {"force": 2.5, "count": 4}, "target": "Wall/Brick",
          "partner": "Wall/Brick", "effect": "Effects/Blood", "steps": [0.1, 0.2]}]},
      {"name": "Wall", "children": [{"name": "Brick", "components": [{"type": "Sample"}]}]}
    ]})"));
    auto& e = start();
    ASSERT_TRUE(e.loadSceneNow("Level"));
    EXPECT_EQ(e.activeScene().name(), "Level");
    // No build list was written, so the scene loads by name but has no index.
    EXPECT_EQ(e.activeScene().buildIndex(), -1);
    auto* car = e.find("Car");
    ASSERT_NE(car, nullptr);
    auto* s = car->getComponent<Sample>();
    EXPECT_EQ(car->layer(), 9);
    EXPECT_EQ(car->tag(), "Player");
    EXPECT_NEAR(car->transform().angle(), 90, 1e-4);
    EXPECT_FLOAT_EQ(s->PlayerForce, 7.5f);
    EXPECT_EQ(s->lives, 5);
    EXPECT_TRUE(s->armed);
    EXPECT_EQ(s->mood, Mood::Angry);
    EXPECT_EQ(s->offset, (Vec3{1, 2, 3}));
    // Six hex digits carry no alpha, which then becomes 1; FF becomes 1.0.
    EXPECT_EQ(s->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(s->tuning.count, 4);
    EXPECT_EQ(s->target.get(), e.find("Wall/Brick"));
    // The same path gives the object itself to a Ref<GameObject> and that object's component to a
    // Ref<Sample>.
    EXPECT_EQ(s->partner.get(), e.find("Wall/Brick")->getComponent<Sample>());
    EXPECT_TRUE(s->createdSawTarget) << "references are resolved before creation moments";
    EXPECT_EQ(s->effect.path, "Effects/Blood");
    EXPECT_EQ(s->steps.size(), 2u);
}

TEST_F(SceneLoaderTest, BadFilesAreRejectedWithOneClearLine) {
    // Each row pairs one faulty component with a piece of the message it must cause. A value of
    // 1.5 for a whole number is refused, not cut to 1.
    struct Case {
        const char* component;
        const char* expected;
    } cases[] = {
        {R"({"type": "NoSuchThing"})", "Level.json: Car: NoSuchThing.type: unknown component"},
        {R"({"type": "Sample", "PlayerFroce": 1})", "Car: Sample.PlayerFroce: unknown field"},
        {R"({"type": "Sample", "lives": "many"})", "Car: Sample.lives: expected a number"},
        {R"({"type": "Sample", "lives": 1.5})", "Car: Sample.lives: expected a whole number"},
        {R"({"type": "Sample", "mood": "Sleepy"})", "Car: Sample.mood: unknown value \"Sleepy\""},
        {R"({"type": "Sample", "tuning": {"forse": 1}})", "Sample.tuning: unknown field \"forse\""},
        {R"({"type": "Sample", "target": "Nowhere"})", "Car: no object at path \"Nowhere\""},
    };
    for (auto& c : cases) {
        LogCapture::clear();
        dir.write("scenes/Level.json",
                  std::string(R"({"objects": [{"name": "Car", "components": [)") + c.component +
                      "]}]}");
        // Each case has a new engine, so nothing loaded for one can be found in the next.
        Engine e(std::make_unique<FixedClock>(), dir.path());
        EXPECT_FALSE(e.loadSceneNow("Level")) << c.component;
        EXPECT_TRUE(LogCapture::contains(c.expected)) << "wanted: " << c.expected;
        // This holds for the bad target path too, which can be judged only once the names of all
        // the file's objects are known.
        EXPECT_EQ(e.find("Car"), nullptr) << "nothing of a rejected file is created";
    }
}

TEST_F(SceneLoaderTest, TemplatesAreCopiedWithTheirOwnReferences) {
    dir.writeJson("Things/Box.json", json::parse(R"({"name": "Box", "components": [
        {"type": "Sample", "target": "Lid", "lives": 9}],
        "children": [{"name": "Lid", "position": [0, 1]}]})"));
    dir.writeJson("scenes/Level.json", json::parse(R"({"objects": [
        {"template": "Things/Box", "name": "Placed", "position": [5, 0]}]})"));
    auto& e = start();
    ASSERT_TRUE(e.loadSceneNow("Level"));
    auto* placed = e.find("Placed");
    ASSERT_NE(placed, nullptr);
    // "Lid" is a path within the template: the scene has no such object at its top level, so it
    // must lead to the placed copy's own child.
    EXPECT_EQ(placed->getComponent<Sample>()->target.get(), placed->findChild("Lid"));
    // The two calls cover both sources of a copy: a is made from the template file, b from the
    // live object a.
    GameObject* a = e.instantiate(Template{"Things/Box"}, {1, 1, 0}, Quat::fromZ(0));
    GameObject* b = e.instantiate(*a);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->getComponent<Sample>()->lives, 9);
    EXPECT_EQ(b->getComponent<Sample>()->target.get(), b->findChild("Lid"))
        << "a copy's inner references point into the copy";
    // A missing template yields a null pointer and a log line, so callers have to check the
    // result.
    EXPECT_EQ(e.instantiate(Template{"Things/Missing"}), nullptr);
    EXPECT_TRUE(LogCapture::contains("missing resource \"Things/Missing\""));
}

TEST_F(SceneLoaderTest, APlacedTemplatesComponentSetsTheTemplatesOwnInsteadOfDoublingIt) {
    dir.writeJson("Things/Box.json", json::parse(R"({"name": "Box", "components": [
        {"type": "Sample", "target": "Lid", "lives": 9}],
        "children": [{"name": "Lid"}]})"));
    dir.writeJson("scenes/Level.json", json::parse(R"({"objects": [
        {"template": "Things/Box", "name": "Tough", "components": [{"type": "Sample", "lives": 3}]},
        {"name": "Plain", "components": [{"type": "Sample"}, {"type": "Sample", "lives": 4}]}]})"));
    auto& e = start();
    ASSERT_TRUE(e.loadSceneNow("Level"));
    auto samples = e.find("Tough")->getComponents<Sample>();
    ASSERT_EQ(samples.size(), 1u) << "the placed copy changes the template's, never doubles it";
    // The scene's 3 replaces the template's 9, while the target, which the scene does not mention,
    // keeps its value from the template.
    EXPECT_EQ(samples[0]->lives, 3);
    EXPECT_EQ(samples[0]->target.get(), e.find("Tough")->findChild("Lid"));
    EXPECT_EQ(e.find("Plain")->getComponents<Sample>().size(), 2u)
        << "an object of its own still takes two of a kind";
}

TEST_F(SceneLoaderTest, ScenesSwitchByNameAndIndexKeepingPersistentObjects) {
    // Position in this list is the scene's index: Menu is 0 and Level is 1.
    dir.writeJson("scenes/build_list.json", json::array({"Menu", "Level"}));
    dir.writeJson("scenes/Menu.json", json::parse(R"({"objects": [{"name": "Title"}]})"));
    dir.writeJson("scenes/Level.json", json::parse(R"({"objects": [{"name": "Ground"}]})"));
    auto& e = start();
    ASSERT_TRUE(e.loadSceneNow("Menu"));
    EXPECT_EQ(e.activeScene().buildIndex(), 0);
    auto& keep = e.createObject("Keeper");
    e.dontDestroyOnLoad(keep);
    // A Ref turns false once its object is destroyed, so it can be tested after the switch, when a
    // plain pointer would dangle.
    Ref<GameObject> title(e.find("Title"));
    e.loadScene(1);
    EXPECT_EQ(e.activeScene().name(), "Menu") << "a load switches at the end of the frame";
    e.frame();
    EXPECT_EQ(e.activeScene().name(), "Level");
    EXPECT_FALSE(title);
    EXPECT_NE(e.find("Keeper"), nullptr);
    // Using this plain reference after the switch is valid only because the object was marked to
    // survive it.
    EXPECT_TRUE(keep.persistent());

    auto load = e.loadSceneAsync("Menu");
    e.frame();
    // An asynchronous load is still unfinished after one frame and has to be done by the fourth.
    EXPECT_FALSE(load->isDone);
    e.runFrames(3);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(e.activeScene().name(), "Menu");
}

TEST_F(SceneLoaderTest, AMissingBuildListIsALoudErrorNotAListMadeUp) {
    auto& e = start();
    EXPECT_TRUE(e.buildList().empty());
    EXPECT_TRUE(LogCapture::contains("the build list cannot be read"));
    // With an empty list there is no scene to switch to, so the request must leave the index at -1
    // after the frame that would carry it out.
    e.loadScene(0);
    e.frame();
    EXPECT_EQ(e.activeScene().buildIndex(), -1) << "no scene behind index 0";
}

TEST_F(SceneLoaderTest, DelayedCallsByOperationName) {
    auto& e = start();
    auto& o = e.createObject("o");
    auto& s = o.addComponent<Sample>();
    s.invoke("Fire", 0.5f);
    // The first repeat comes after 1 s and the next ones 0.25 s apart. Together with the single
    // call at 0.5 s that makes one call by frame 30, and three by frame 75, at 0.5, 1.0 and 1.25
    // s.
    s.invokeRepeating("Fire", 1.0f, 0.25f);
    e.runFrames(30); // 0.5 s
    EXPECT_EQ(s.calls, 1);
    e.runFrames(45); // 1.25 s
    EXPECT_EQ(s.calls, 3);
    s.cancelInvoke("Fire");
    EXPECT_FALSE(s.isInvoking());
    // Another second would have brought four more repeats, so an unchanged count shows that the
    // cancelling worked.
    e.runFrames(60);
    EXPECT_EQ(s.calls, 3);
    EXPECT_FALSE(s.callOperation("Nope"));
    EXPECT_TRUE(LogCapture::contains("no operation \"Nope\" on Sample"));
}

} // namespace
} // namespace wr

// Mission props: the box's tiers (1, 3, 5 with and without a map) and the steps they name,
// counting each thing once
// inside the level's own goal, the target board's first
// and second hits, the goal that does not ask who kicked, the kick, the hoop and the flag
// reporting once, the winds' strengths, and the shop picture's turn under the right mouse
// button.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/Level1GoalManager.h"
#include "world/WorldFixture.h"
#include "world/props/BasicRotation.h"
#include "world/props/FlagMision21.h"
#include "world/props/FloatingText.h"
#include "world/props/FootBall.h"
#include "world/props/GoalKeeper.h"
#include "world/props/Ro.h"
#include "world/props/TargetChildScript.h"
#include "world/props/basketball.h"
#include "world/props/windsScript.h"

namespace wr {
namespace {

using test::WorldFixture;

// Small scenes are built from JSON and the props' trigger and collision handlers are called by
// hand, so a test decides who touches what and how often. Results are read from three places: the
// events recorded in `scores` and `notes`, the goal held by the manager, and the number of
// floating texts. A test that wants map values makes map_ current before it calls props().
class PropsTest : public WorldFixture {
  protected:
    // Some tests call TearDown and SetUp again for each row on the same fixture object, so the
    // records have to be emptied here; otherwise a row would also see the events of the row before
    // it.
    void SetUp() override {
        WorldFixture::SetUp();
        scores.clear();
        notes.clear();
        // The prefab that the scenes name as their point text. It carries a FloatingText so that
        // texts() can count the copies a prop has spawned.
        dir_.write("World/Props/Point.json", R"({"name": "Point", "components": [
            {"type": "TextRenderer"}, {"type": "FloatingText"}]})");
        // Three different values show which tier paid, and their sum, 600, shows that each paid
        // once.
        map_.MapMission.MissionMap.MissionVal1 = 100;
        map_.MapMission.MissionMap.MissionVal2 = 200;
        map_.MapMission.MissionMap.MissionVal3 = 300;
    }
    // The listeners capture this fixture and map_ is its member, so neither the bus nor the
    // manager may keep them once the test is over. The bus can already be gone, hence the check.
    // The base is torn down last, the reverse of SetUp.
    void TearDown() override {
        if (EventDispatcher* bus = EventDispatcher::instance()) {
            bus->RemoveListener(EventID::OnPostScore, scoreListener());
            bus->RemoveListener(EventID::OnNoteRoadMap, noteListener());
        }
        LogicManager::instance()->CurrrentMap = nullptr;
        WorldFixture::TearDown();
    }
    /// Opens the props with a mission goal manager and records the events they post.
    void props(const std::string& objects) {
        // `objects` is spliced in after a comma and before the closing bracket, so it must hold at
        // least one JSON object and no brackets around the list. The rider has no gravity, so it
        // gains no fall speed while frames run.
        open("LV4", R"([{"name": "Goals", "components": [{"type": "Level1GoalManager"}]},
            {"name": "Rider", "tag": "Player", "layer": "Player", "components": [
             {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}]}, )" +
                        objects + "]");
        // The frame comes before the listeners are registered, so whatever the scene posts in it
        // stays out of the records.
        engine().frame();
        EventDispatcher::instance()->RegisterListener(EventID::OnPostScore, scoreListener());
        EventDispatcher::instance()->RegisterListener(EventID::OnNoteRoadMap, noteListener());
    }
    // Built afresh for registering and for removing, with the same owner, type and name each time;
    // change one of them here and both calls still agree. A payload that is not an int32_t is
    // recorded as -1, so it fails a comparison instead of vanishing.
    EventListener scoreListener() {
        return {this, typeid(PropsTest), "score",
                [this](const EventParam& p) { scores.push_back(p.get<int32_t>().value_or(-1)); }};
    }
    // A note that carries no RoadType is recorded as RoadType::None, so it still counts in
    // notes.size().
    EventListener noteListener() {
        return {this, typeid(PropsTest), "note", [this](const EventParam& p) {
                    notes.push_back(static_cast<int>(p.get<RoadType>().value_or(RoadType::None)));
                }};
    }
    Collider& collider(const std::string& name) { return *find(name).getComponent<Collider>(); }
    LevelGoal& goal() { return LevelGoalManager::instance->goal; }
    size_t texts() { return engine().findObjectsOfType<FloatingText>().size(); }
    // Fills only the three fields set here. An object without a collider or a body gives a contact
    // without them, so a handler tested with one has to decide by the object itself.
    Collision contactFrom(const std::string& name) {
        Collision c;
        c.gameObject = &find(name);
        c.collider = find(name).getComponent<Collider>();
        c.rigidbody = find(name).getComponent<Rigidbody2D>();
        return c;
    }

    MapsInfoScriptObjectAble map_;
    std::vector<int32_t> scores;
    std::vector<int> notes;
};

/// Six loose crates, "Crate 0" to "Crate 5", beside the scene's other objects.
std::string sixCrates() {
    // Each crate brings its own leading comma, so the string can follow the last object of a scene
    // but cannot open one.
    std::string crates;
    for (int i = 0; i < 6; ++i)
        crates += R"(, {"name": "Crate )" + std::to_string(i) +
                  R"(", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
                      {"type": "BoxCollider2D"}]})";
    return crates;
}

TEST_F(PropsTest, TheBoxReportsTiersAtOneThreeAndFiveWithTheMapsValues) {
    for (bool withMap : {true, false}) {
        // The framework has already run SetUp for the test, so each row first closes what is open
        // and then starts anew. The last row is left for the framework to close.
        TearDown();
        SetUp();
        if (withMap) LogicManager::instance()->CurrrentMap = &map_;
        props(R"({"name": "Box", "components": [{"type": "BoxCollider2D", "isTrigger": true},
            {"type": "Ro", "Num1": 1, "Num2": 3, "Num3": 5, "Point": "World/Props/Point"}]})" +
              sixCrates());
        auto& box = component<Ro>("Box");
        std::vector<size_t> reportsAfter;
        for (int i = 0; i < 6; ++i) {
            box.onTriggerBegin(collider("Crate " + std::to_string(i)));
            reportsAfter.push_back(scores.size());
        }
        // The first, third and fifth crates reach a tier; the second, fourth and sixth add to the
        // count without a report, which gives 1, 1, 2, 2, 3, 3.
        EXPECT_EQ(reportsAfter, (std::vector<size_t>{1, 1, 2, 2, 3, 3})) << withMap;
        // Without a map the tiers are still reported, each worth 0, so the number of events is the
        // same and only the sum changes, from 600 to 0.
        EXPECT_EQ(scores, withMap ? (std::vector<int32_t>{100, 200, 300})
                                  : (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(notes.size(), 3u);
        EXPECT_EQ(goal().progress, GoalProgress::completed) << "handed to the manager";
        EXPECT_EQ(goal().Stats.numStats, withMap ? 600 : 0);
        EXPECT_EQ(texts(), 3u);
    }
}

TEST_F(PropsTest, TheBoxNamesTheStepsOfItsTiersFromItsRoadStep) {
    struct Case {
        int road;
        std::vector<int> notes; // the step each note names (0: the next)
    };
    // Three tiers are reached in each row. Road 0 gives three notes that name no step; from road 1
    // upwards the named steps climb to 3 and end there, so road 2 leaves two notes and road 3 one.
    const Case cases[] = {{0, {0, 0, 0}}, {1, {1, 2, 3}}, {2, {2, 3}}, {3, {3}}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        LogicManager::instance()->CurrrentMap = &map_;
        props(R"({"name": "Box", "components": [{"type": "BoxCollider2D", "isTrigger": true},
            {"type": "Ro", "Num1": 1, "Num2": 2, "Num3": 3, "road": )" +
              std::to_string(c.road) + R"(, "Point": "World/Props/Point"}]})" + sixCrates());
        auto& box = component<Ro>("Box");
        for (int i = 0; i < 3; ++i)
            box.onTriggerBegin(collider("Crate " + std::to_string(i)));
        EXPECT_EQ(notes, c.notes) << "road " << c.road;
        EXPECT_EQ(scores, (std::vector<int32_t>{100, 200, 300}))
            << "road " << c.road << ": every tier scores, a step or not";
    }
}

TEST_F(PropsTest, TheBoxCountsAThingOnceWhateverItsCollidersAndBodies) {
    LogicManager::instance()->CurrrentMap = &map_;
    props(R"({"name": "Box", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "Ro", "Num1": 1, "Num2": 2, "Num3": 3, "Point": "World/Props/Point"}]},
        {"name": "Wreck", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
         {"type": "BoxCollider2D"}, {"type": "CircleCollider2D"}], "children": [
         {"name": "Arm", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
          {"type": "BoxCollider2D"}]}]})");
    auto& box = component<Ro>("Box");
    // Three colliders, each entering twice, make six calls. The arm has a body of its own, so
    // counting by collider would give 3 and counting by body 2; only counting by the whole object
    // gives 1.
    for (Collider* c : find("Wreck").getComponentsInChildren<Collider>())
        for (int again = 0; again < 2; ++again)
            box.onTriggerBegin(*c);
    EXPECT_EQ(box.CountBox, 1) << "two colliders, a limb's body, each entering twice";
    // A wrong count of 2 would also have reached the second tier and added 200.
    EXPECT_EQ(scores, (std::vector<int32_t>{100}));
    // A separate object must still be counted, or a box that stopped after its first entry would
    // pass.
    box.onTriggerBegin(collider("Rider"));
    EXPECT_EQ(box.CountBox, 2);
}

TEST_F(PropsTest, TheBoxCompletesTheLevelsOwnGoalKeepingItsNameAndReward) {
    LogicManager::instance()->CurrrentMap = &map_;
    props(R"({"name": "Box", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "Ro", "Num1": 1, "Num2": 2, "Num3": 3, "Point": "World/Props/Point"}]})");
    // Set after props(), which creates the manager that holds the goal. Starting from 40 points
    // shows that the tier's 100 is added to them, giving 140, and does not replace them.
    goal() = LevelGoal{"target", 0.15f, "Hit the target", {40, 0}, GoalProgress::none};
    component<Ro>("Box").onTriggerBegin(collider("Rider"));
    EXPECT_EQ(goal().goalName, "target");
    EXPECT_FLOAT_EQ(goal().goalReward, 0.15f);
    EXPECT_EQ(goal().Stats.numStats, 140) << "the board's points and the tier's";
    EXPECT_EQ(goal().progress, GoalProgress::completed);
}

TEST_F(PropsTest, ASecondHitOnTheBoardRepeatsItsEventsButNotItsTextOrGoal) {
    props(R"({"name": "Board", "components": [{"type": "TargetScript", "road": 2}], "children": [
        {"name": "Ring", "components": [{"type": "BoxCollider2D"}, {"type": "TargetChildScript",
         "Score": 50, "point": "World/Props/Point", "_LayerCollision": ["Player"]}]},
        {"name": "Bull", "components": [{"type": "BoxCollider2D"}, {"type": "TargetChildScript",
         "Score": 90, "point": "World/Props/Point", "_LayerCollision": ["Player"]}]}]})");
    // The two rings are children of one board, and the first hit is on the 50. The hit on the 90
    // posts its own score and the board's road step again, but the goal stays at 50 instead of
    // rising to 140.
    component<TargetChildScript>("Board/Ring").onCollisionBegin(contactFrom("Rider"));
    EXPECT_EQ(goal().Stats.numStats, 50);
    EXPECT_EQ(texts(), 1u);
    component<TargetChildScript>("Board/Bull").onCollisionBegin(contactFrom("Rider"));
    EXPECT_EQ(scores, (std::vector<int32_t>{50, 90}));
    EXPECT_EQ(notes, (std::vector<int>{2, 2}));
    EXPECT_EQ(goal().Stats.numStats, 50) << "only the first hit counts for the goal";
    EXPECT_EQ(texts(), 1u) << "and only it shows a text";
    // Striking the board leaves the rider fixed in place, in position and rotation.
    EXPECT_EQ(component<Rigidbody2D>("Rider").constraints(), RigidbodyConstraints2D::FreezeAll);
}

TEST_F(PropsTest, ABallScoresOnceWhoeverKickedItAndIsSlowedByTheGoal) {
    props(R"({"name": "Ball", "tag": "Ball", "components": [{"type": "Rigidbody2D"},
        {"type": "CircleCollider2D"}, {"type": "FootBall", "_LayerMask": ["Player"]}]},
        {"name": "Goal", "position": [20, 0], "components": [{"type": "BoxCollider2D",
         "isTrigger": true}, {"type": "GoalKeeper", "Rate": 4, "Point": "World/Props/Point"}]})");
    // Checked before anything has touched the ball; the kick test shows the gravity that a kick
    // gives it.
    EXPECT_FLOAT_EQ(component<Rigidbody2D>("Ball").gravityScale(), 0) << "it floats";
    // Rate 4 turns a speed of 8 into 2. A second slowing on the second entry would leave 0.5, so
    // the last check also proves that the repeat is ignored.
    component<Rigidbody2D>("Ball").setVelocity({8, 0});
    auto& goalKeeper = component<GoalKeeper>("Goal");
    goalKeeper.onTriggerBegin(collider("Ball"));
    goalKeeper.onTriggerBegin(collider("Ball"));
    // This test does not make map_ current, so the 300 is not read from its MissionVal3, though
    // the number is the same.
    EXPECT_EQ(scores, (std::vector<int32_t>{300}));
    EXPECT_EQ(notes, (std::vector<int>{0}));
    EXPECT_EQ(goal().Stats.numStats, 300);
    EXPECT_TRUE(component<FootBall>("Ball").isgoal);
    EXPECT_FLOAT_EQ(component<Rigidbody2D>("Ball").velocity().x, 2);
}

TEST_F(PropsTest, AKickDropsTheBallAndSendsItAwayFromTheKicker) {
    props(R"({"name": "Ball", "position": [-3, 0], "components": [{"type": "Rigidbody2D",
        "mass": 1}, {"type": "CircleCollider2D"}, {"type": "FootBall", "_LayerMask": ["Player"],
        "Gravity": 0.5, "Dame": 60}]})");
    auto& ball = component<FootBall>("Ball");
    // The "Goals" object is given no layer in the scene, so it is outside the ball's _LayerMask
    // and its contact must change nothing.
    Collision fromGround = contactFrom("Goals");
    ball.onCollisionBegin(fromGround);
    EXPECT_FLOAT_EQ(ball.rigi->gravityScale(), 0) << "only its layers kick";
    ball.onCollisionBegin(contactFrom("Rider"));
    EXPECT_FLOAT_EQ(ball.rigi->gravityScale(), 0.5f);
    // The speed is read only after frames have run, so that the physics can act on the kick.
    // Gravity pulls along y, so a negative x can come only from the kick: the ball is at -3 and
    // the rider at the origin.
    engine().runFrames(2);
    EXPECT_LT(ball.rigi->velocity().x, 0) << "the ball is left of the rider";
}

TEST_F(PropsTest, TheHoopAndTheFlagReportOnce) {
    props(R"({"name": "Hoop", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "basketball", "numStar": 70}]},
        {"name": "Flag", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "FlagMision21", "layer": ["Player"]}]}, {"name": "Wheel", "layer": "Car",
        "components": [{"type": "BoxCollider2D"}]})");
    // The wheel is on the Car layer, which the flag's list does not name, and it enters before the
    // rider. Of the flag's four entries exactly one may end in a note, and of the hoop's two
    // exactly one; a second basket would make the goal 140. The flag posts no score of its own.
    for (int i = 0; i < 2; ++i) {
        component<basketball>("Hoop").onTriggerBegin(collider("Rider"));
        component<FlagMision21>("Flag").onTriggerBegin(collider("Wheel"));
        component<FlagMision21>("Flag").onTriggerBegin(collider("Rider"));
    }
    EXPECT_EQ(scores, (std::vector<int32_t>{70}));
    EXPECT_EQ(notes.size(), 2u) << "one from the hoop, one from the flag";
    EXPECT_EQ(goal().Stats.numStats, 70);
}

TEST_F(PropsTest, AnUpWindPushesWithTwiceTheSpeedOfTheOthers) {
    struct Case {
        const char* direction;
        Vec2 force;
    };
    // For a body of 1 kg, up gives 100 * 0.02 = 2 and the others 50 * 0.02 = 1 in their own
    // direction. The rider's gravity is off, so y shows the wind alone.
    for (Case c : {Case{"up", {0, 100}}, Case{"down", {0, -50}}, Case{"left", {-50, 0}},
                   Case{"right", {50, 0}}}) {
        TearDown();
        SetUp();
        props(std::string(R"({"name": "Wind", "components": [{"type": "BoxCollider2D",
            "isTrigger": true}, {"type": "windsScript", "MyDirec": ")") +
              c.direction + "\"}]}");
        auto& rider = component<Rigidbody2D>("Rider");
        // Automatic mass is switched off first, because a body that works out its mass from its
        // colliders would not keep the 1 kg set next.
        rider.setUseAutoMass(false);
        rider.setMass(1);
        component<windsScript>("Wind").onTriggerContinue(collider("Rider"));
        engine().runFrames(2);
        // One step of 0.02 s under the force: the speed it gives a body of 1 kg.
        EXPECT_NEAR(rider.velocity().x, c.force.x * 0.02f, 1e-3f) << c.direction;
        EXPECT_NEAR(rider.velocity().y, c.force.y * 0.02f, 1e-3f) << c.direction;
    }
}

TEST_F(PropsTest, ThePictureTurnsOnlyWhileTheRightButtonDragsIt) {
    struct Case {
        int button;
        float pixels;
        float widthAfter; // the picture's x scale: cos of the turn, never thinner than 0.05
    };
    // 5 degrees a pixel: 45, -45, 88 (thinnest), 180 (its back, mirrored); the left button: none.
    const Case cases[] = {
        {1, 9, 0.7071f}, {1, -9, 0.7071f}, {1, 17.6f, 0.05f}, {1, 36, -1}, {0, 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + ", " + std::to_string(c.pixels) +
                     " px");
        // Input is shared by the whole program and the rows never release their button, so each
        // row has to begin from a cleared state.
        Input::reset();
        // Opened directly and not through props(): the banner needs no goal manager, rider or
        // listeners.
        open("LV4", R"([{"name": "Banner", "components": [{"type": "BasicRotation"}]}])");
        engine().frame();
        Input::pointerMoved({100, 100});
        // This snapshot makes 100 the starting point. Without it the motion seen in the next one
        // would include the jump to 100 as well as `pixels`.
        Input::snapshot();
        Input::mouseButtonEvent(c.button, true);
        Input::pointerMoved({100 + c.pixels, 100});
        Input::snapshot(); // one frame's motion of `pixels` with the button held
        engine().frame();
        // 17.6 pixels make 88 degrees, whose cosine of about 0.035 is held at 0.05. The cosine is
        // the same for 45 and -45, so those rows show that both directions turn the picture, not
        // which way it went.
        EXPECT_NEAR(find("Banner").transform().localScale().x, c.widthAfter, 1e-3f);
    }
    // The last row leaves its button down, which would otherwise carry over into the next test.
    Input::reset();
}

} // namespace
} // namespace wr

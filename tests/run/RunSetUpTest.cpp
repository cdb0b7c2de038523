// Run set-up on the game's own catalogue and templates: the vehicle choice, the rider, the
// demo ride of the start scene and the driving input.
#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"
#include "platform/input/Input.h"
#include "run/GameManager.h"
#include "run/InputManager.h"
#include "run/LevelManager.h"
#include "run/RunFixture.h"
#include "support/EngineFixture.h"
#include "vehicles/SimpleCarController.h"
#include "world/ArrowAutoRotate.h"

namespace wr {
namespace {

/// Forgets the bought and equipped flags of every vehicle.
void forgetGarage() {
    // These keys are built from each vehicle's id, so the fixed list in forgetRunSettings() does
    // not cover them.
    for (const CarsInfoObjectsAble* car : Catalogue::current().cars()) {
        SettingsStore::current().deleteKey(Keys::Car_isBuyed.key(car->id));
        SettingsStore::current().deleteKey(Keys::Car_Equip.key(car->id));
    }
}

const CarsInfoObjectsAble& car(const std::string& id) {
    for (const CarsInfoObjectsAble* c : Catalogue::current().cars())
        if (c->id == id) return *c;
    // ADD_FAILURE() marks the test failed but does not return, so a reference is still needed; the
    // first record serves, which requires a catalogue that is not empty.
    ADD_FAILURE() << "no vehicle " << id;
    return *Catalogue::current().cars().front();
}

// Builds a small level in JSON around the real catalogue and runs one frame, after which the tests
// read the outcome from GameManager. Purchases must be stored with buy() before ride(), because
// the vehicle is chosen during that frame. SetUp() and TearDown() both clear the run settings and
// the garage, so no purchase passes from one test to the next.
class RunSetUpTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        test::forgetRunSettings();
        // The run settings are cleared before the session starts; the log is cleared last, so log
        // checks see only what the ride itself writes.
        makeSession(launchOptions(""), false);
        forgetGarage();
        LogCapture::clear();
    }
    void TearDown() override {
        forgetGarage();
        EngineFixture::TearDown();
        test::forgetRunSettings();
    }
    /// A level (not the start scene) whose level controller rides `templates` (all of the
    /// catalogue when empty), and its first frame.
    GameManager& ride(const std::vector<std::string>& templates = {}) {
        Json lm = {{"type", "LevelManager"},
                   {"PlayerTemplate", "Player/Player"},
                   {"PlayerTemplateMotor", "Player/PlayerMotor"},
                   {"ArrowTemplate", "Arrow/ArrowDirection"}};
        // For the whole catalogue the key is left out altogether, rather than given as an empty
        // list.
        if (!templates.empty()) lm["CarTemplates"] = templates;
        // nlohmann::json turns a brace list into an object when every element is a pair starting
        // with a string, and into an array otherwise, so the brace depth here decides the shape of
        // the scene.
        Json doc = {{"objects",
                     {{{"name", "GameManager"}, {"components", {{{"type", "GameManager"}}}}},
                      {{"name", "LevelManager"}, {"components", {lm}}},
                      {{"name", "InputManager"}, {"components", {{{"type", "InputManager"}}}}}}}};
        // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a
        // function returning void.
        EXPECT_TRUE(engine().loadSceneJson(doc, "test level"));
        engine().frame();
        return *GameManager::_instance.get();
    }
    /// The record of the vehicle the run rides, or nullptr.
    const CarsInfoObjectsAble* ridden(GameManager& gm) {
        auto* c = gm.Car ? gm.Car->getComponent<SimpleCarController>() : nullptr;
        return c ? c->MyCarInfo : nullptr;
    }
    void buy(const std::string& id, bool equip) {
        car(id).setIsBuyed(true);
        car(id).setEquiped(equip);
    }
};

// Nothing was bought beforehand, so the bought and equipped flags checked here were written by the
// set-up itself. The records are compared by address, which works because car() returns a
// reference to the catalogue's own entry.
TEST_F(RunSetUpTest, AFreshInstallRidesTheFirstFreeVehicleAndOwnsIt) {
    GameManager& gm = ride();
    ASSERT_EQ(ridden(gm), &car("car_standart"));
    EXPECT_TRUE(car("car_standart").isBuyed());
    EXPECT_TRUE(car("car_standart").Equiped());
    EXPECT_EQ(gm.gameState(), GameState::before_gameplay);
    ASSERT_TRUE(gm.Player);
    EXPECT_EQ(gm.Player->name(), "Player");
    EXPECT_TRUE(gm.Arrow);
    EXPECT_FALSE(gm.Arrow->activeSelf()) << "the arrow waits hidden";
}

TEST_F(RunSetUpTest, TheFirstBoughtAndEquippedPaidVehicleWins) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, bool>> bought; // id, equipped
        const char* rides;
        bool skippedLine;
    } cases[] = {
        {"two equipped", {{"car_suv", true}, {"car_jeep", true}}, "car_suv", false},
        {"the first not equipped", {{"car_suv", false}, {"car_jeep", true}}, "car_jeep", true},
    };
    // Each case needs a fresh session and garage, so the fixture is cycled by hand. With gtest's
    // own calls around the test body, SetUp() runs twice before the first ride and TearDown()
    // twice after the last, so both must bear repeating.
    for (const Case& c : cases) {
        SetUp();
        for (auto& [id, equipped] : c.bought)
            buy(id, equipped);
        GameManager& gm = ride();
        EXPECT_EQ(ridden(gm), &car(c.rides)) << c.name;
        // The line is logged when a bought vehicle is passed over for not being equipped: in the
        // second case car_suv is skipped and car_jeep ridden, while in the first car_suv is taken
        // at once.
        EXPECT_EQ(LogCapture::contains("mua roi ko equip"), c.skippedLine) << c.name;
        TearDown();
    }
}

TEST_F(RunSetUpTest, ATwoWheelerGetsTheMotorbikeRider) {
    buy("motor_bike", true);
    GameManager& gm = ride();
    ASSERT_EQ(ridden(gm), &car("motor_bike"));
    ASSERT_TRUE(gm.Player);
    EXPECT_EQ(gm.Player->name(), "PlayerMotor");
}

// The level offers just these two vehicles and neither has been bought, so no candidate qualifies;
// the rider must then be left out along with the car.
TEST_F(RunSetUpTest, WithNoVehicleToRideNothingIsSpawned) {
    GameManager& gm = ride({"Car/CarPrebs/02_SUV", "Car/CarPrebs/04_JeepCar"});
    EXPECT_FALSE(gm.Car);
    EXPECT_FALSE(gm.Player);
}

TEST_F(RunSetUpTest, GasStartsPlayAndTheAimIsPostedOnceOnRelease) {
    GameManager& gm = ride();
    int posts = 0;
    Vec3 direction;
    struct Listener : Component {
        int* n;
        Vec3* d;
        void heard(const EventParam& p) {
            *n += 1;
            *d = p.get<Vec3>().value_or(Vec3{});
        }
    };
    Listener l;
    l.n = &posts;
    l.d = &direction;
    // The binding holds a pointer to the local `l`, so it has to be removed before the test
    // returns; an equal binding built from the same object and method identifies it.
    EventDispatcher::instance()->RegisterListener(EventID::OnGetDirecArrow,
                                                  EventListener::bind(&l, &Listener::heard));
    Input::scriptButton("gas", true);
    engine().frame();
    EXPECT_EQ(gm.gameState(), GameState::gameplay) << "gas before the run button starts play";
    EXPECT_TRUE(gm._SimpleCar->GetGasing());

    Input::scriptButton("Direc", true);
    engine().frame();
    EXPECT_TRUE(gm.ArrowFollowCar);
    EXPECT_TRUE(gm.Arrow->activeSelf());
    // Ten held frames give the arrow time to turn. A post on each held frame would push the count
    // well past the single one expected after release.
    engine().runFrames(10);
    Vec3 aim = gm._AutoArrow->OnGetDirec();
    Input::scriptButton("Direc", false);
    engine().frame();
    EXPECT_EQ(posts, 1);
    // The aim was read before the frame that handles the release, and the arrow may turn a little
    // further in it, hence the tolerance.
    EXPECT_NEAR(direction.x, aim.x, 0.2f);
    EXPECT_NEAR(direction.y, aim.y, 0.2f);
    EXPECT_FALSE(gm.Arrow->activeSelf());
    EventDispatcher::instance()->RemoveListener(EventID::OnGetDirecArrow,
                                                EventListener::bind(&l, &Listener::heard));
}

// Calls InputGas() directly, with no frame in between; the same call works once the flag is
// cleared, so the death flag alone blocked the first one.
TEST_F(RunSetUpTest, ADeadVehicleIgnoresTheGasPedal) {
    GameManager& gm = ride();
    gm._SimpleCar->setIsDeath(true);
    InputManager::Instance->InputGas();
    EXPECT_FALSE(gm._SimpleCar->GetGasing());
    gm._SimpleCar->setIsDeath(false);
    InputManager::Instance->InputGas();
    EXPECT_TRUE(gm._SimpleCar->GetGasing());
}

TEST_F(RunSetUpTest, TheDemoVehicleStartsGassingSixSecondsAfterSetUp) {
    ASSERT_TRUE(engine().loadSceneNow("MainGamePlay"));
    // Nothing to crash into, so the demo ride is not cut short.
    for (const char* wall : {"Bridge", "Wall Start", "Wall End", "WallChair"})
        if (GameObject* o = engine().find(wall)) o->setActive(false);
    engine().frame(); // set-up
    GameManager& gm = *GameManager::_instance.get();
    ASSERT_TRUE(GameManager::isInMenu());
    ASSERT_TRUE(gm._SimpleCar);
    // At 60 frames a second this is 354 frames, just short of six seconds; the 12 frames below
    // bring it to 366, or 6.1 seconds, so the start is pinned to a window of 0.2 seconds.
    engine().runFrames(static_cast<long>(5.9 * 60));
    EXPECT_FALSE(gm._SimpleCar->GetGasing());
    engine().runFrames(12);
    EXPECT_TRUE(gm._SimpleCar->GetGasing());
}

} // namespace
} // namespace wr

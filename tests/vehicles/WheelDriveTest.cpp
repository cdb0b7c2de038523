// The wheel drive on the shipped vehicles: motor speed from throttle, slope and brake, and
// every template driving on flat ground and up an incline.
#include "VehicleFixture.h"

#include "platform/input/ButtonDefaults.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "support/TempDir.h"

#include <cmath>

namespace wr::test {
namespace {

class WheelDrive : public VehicleTest {
  protected:
    /// The motor speed after one physics step of `car` set up by `prepare`.
    template <class F> float speedAfterOneStep(GameObject& car, F prepare) {
        startWithoutStep();
        prepare(controller(car), drive(car));
        step();
        return drive(car).motorBack.motorSpeed;
    }
};

TEST_F(WheelDrive, OneStepOfFullThrottleAtAcceleration500GivesMinus10OnEveryVehicle) {
    flatGround();
    for (auto& path : templates()) {
        GameObject& car = spawn(path, 0);
        float m = speedAfterOneStep(car, [](SimpleCarController& c, WheelJointCarMovement& d) {
            c.countGas = c.MaxGas; // throttle fully open and held
            c.setGasing(true);
            d.setAccelerationRate(500);
        });
        EXPECT_FLOAT_EQ(m, -10.0f) << path;
        for (auto& joint : drive(car).wheelJoints)
            EXPECT_FLOAT_EQ(joint->motor().motorSpeed, -10.0f) << path << ": every wheel";
        engine().destroy(car);
        step();
    }
}

TEST_F(WheelDrive, ClosedThrottlePullsDownhillWithoutCrossingZero) {
    // Closed throttle, motor stopped, body tilted (in the air, so only the tilt matters).
    struct Case {
        float tilt, decelerationRate, expectedSpeed, expectedSlope;
    } cases[] = {
        {30, -100, 0.02f * (392.4f - 100), 30},    // nose up: rolls back
        {-30, -100, -0.02f * (392.4f - 100), -30}, // nose down: rolls forward
        {30, -3000, 0, 30},                        // strong engine braking holds it
        {0, -100, 0, 0},                           // level and stopped: stays
        {180, -100, 0, -180},                      // upside down reads as -180
    };
    for (auto& k : cases) {
        GameObject& car = spawn(templateOf("01_Standart"), 0, 10, k.tilt);
        float m = speedAfterOneStep(car, [&](SimpleCarController&, WheelJointCarMovement& d) {
            d.decelerationRate = k.decelerationRate;
        });
        EXPECT_NEAR(m, k.expectedSpeed, 1e-3f) << "tilt " << k.tilt;
        EXPECT_NEAR(drive(car).slope, k.expectedSlope, 1e-3f) << "tilt " << k.tilt;
        engine().destroy(car);
        step();
    }
}

TEST_F(WheelDrive, BrakeSlowsTheMotorTowardsZeroAndDoesNothingAtZero) {
    flatGround();
    struct Case {
        float startSpeed, expected;
    } cases[] = {
        {0, 0},                          // at rest: no effect
        {200, 200 - 0.02f * 100 - 50},   // rolling back: coast, then brake 2500 x 0.02
        {-200, -200 + 0.02f * 100 + 50}, // rolling forward
        {30, 0},                         // never past zero
    };
    Input::keyEvent("Space", true);
    Input::snapshot();
    ASSERT_TRUE(Input::GetButton(WheelJointCarMovement::kBrakeButton));
    for (auto& k : cases) {
        GameObject& car = spawn(templateOf("01_Standart"), 0);
        float m = speedAfterOneStep(car, [&](SimpleCarController&, WheelJointCarMovement& d) {
            d.decelerationRate = -100;
            d.brakeSpeed = 2500;
            d.motorBack.motorSpeed = k.startSpeed;
        });
        EXPECT_NEAR(m, k.expected, 1e-3f) << "from " << k.startSpeed;
        engine().destroy(car);
        step();
    }
}

// The brake is the project's "brake" button: its keys and pad buttons come from the project's
// InputSettings, and a project without a usable brake entry says so, naming file and field.
class ProjectBrake : public WheelDrive {
  protected:
    void TearDown() override {
        setProjectButtonDefaults(shipped_);
        WheelDrive::TearDown();
    }
    /// Reads `text` as the project's InputSettings (nullptr: the shipped file) for a new engine.
    void useInputSettings(const char* text) {
        restart();
        setProjectButtonDefaults(text ? loadButtonDefaults(dir_.write("InputSettings.json", text))
                                      : shipped_);
        Input::reset();
        flatGround();
    }
    /// True when holding `source` ("Space", or "Pad x" for a gamepad button) brakes a vehicle
    /// rolling forward, beyond what the closed throttle does.
    bool brakes(const std::string& source) {
        const std::string padPrefix = Input::kPadKeyPrefix;
        bool pad = source.starts_with(padPrefix);
        auto hold = [&](bool down) {
            if (pad)
                Input::gamepadButton(source.substr(padPrefix.size()), down);
            else
                Input::keyEvent(source, down);
            Input::snapshot();
        };
        GameObject& car = spawn(templateOf("01_Standart"), 0);
        hold(true);
        float m = speedAfterOneStep(car, [](SimpleCarController&, WheelJointCarMovement& d) {
            d.decelerationRate = -100;
            d.brakeSpeed = 2500;
            d.motorBack.motorSpeed = -200;
        });
        hold(false);
        engine().destroy(car);
        step();
        return m > -200 + 0.02f * 100 + 1;
    }

    ButtonDefaults shipped_ = projectButtonDefaults();
    TempDir dir_;
};

TEST_F(ProjectBrake, TheBrakeKeysAndPadButtonsAreTheProjectsBrakeEntry) {
    struct Case {
        const char* name;
        const char* settings; // nullptr: the shipped file
        std::vector<std::string> braking, notBraking;
    } cases[] = {
        {"shipped", nullptr, {"Space", "Pad x"}, {"B", "Pad leftshoulder"}},
        {"another brake",
         R"({"buttons": {"gas": {"keys": ["Right"], "pad": ["a"]},
                         "brake": {"keys": ["B"], "pad": ["leftshoulder"]}}})",
         {"B", "Pad leftshoulder"},
         {"Space", "Pad x"}},
    };
    for (const auto& c : cases) {
        useInputSettings(c.settings);
        for (const auto& source : c.braking)
            EXPECT_TRUE(brakes(source)) << c.name << ": " << source;
        for (const auto& source : c.notBraking)
            EXPECT_FALSE(brakes(source)) << c.name << ": " << source;
        EXPECT_FALSE(LogCapture::contains("buttons.brake")) << c.name;
    }
}

TEST_F(ProjectBrake, AMissingOrMalformedBrakeEntryIsAnErrorNamingFileAndField) {
    struct Case {
        const char* name;
        const char* settings;
        const char* errorLine;
    } cases[] = {
        {"missing", R"({"buttons": {"gas": {"keys": ["Right"], "pad": ["a"]}}})",
         "InputSettings.json: buttons.brake: missing; no key or gamepad button brakes"},
        {"not an object", R"({"buttons": {"gas": {"keys": ["Right"], "pad": ["a"]},
                                          "brake": "Space"}})",
         "InputSettings.json: buttons.brake: expected {"},
        {"keys not a list", R"({"buttons": {"brake": {"keys": "Space", "pad": ["x"]}}})",
         "InputSettings.json: buttons.brake.keys: expected a list of names"},
        {"unknown pad button", R"({"buttons": {"brake": {"keys": ["Space"], "pad": ["square"]}}})",
         "InputSettings.json: buttons.brake.pad: \"square\" cannot be bound"},
    };
    for (const auto& c : cases) {
        useInputSettings(c.settings);
        brakes("Space"); // a vehicle starts and reads the brake
        EXPECT_TRUE(LogCapture::contains(c.errorLine)) << c.name;
        EXPECT_TRUE(LogCapture::contains((dir_.path() / "InputSettings.json").string())) << c.name;
    }
}

TEST_F(WheelDrive, EveryVehicleDrivesOnFlatGroundAndUpAnIncline) {
    struct Track {
        const char* name;
        float incline;
        int steps;
    } tracks[] = {{"flat", 0, 150}, {"incline 12", 12, 250}};
    for (auto& track : tracks)
        for (auto& path : templates()) {
            restart(); // a fresh world per run
            groundWithIncline(8, track.incline);
            GameObject& car = spawn(path, 0);
            step();
            controller(car).setGasing(true);
            Vec3 start = car.transform().position();
            float tilt = 0;
            for (int i = 0; i < track.steps; ++i) {
                step();
                tilt = std::max(tilt, std::abs(deltaAngle(track.incline, car.transform().angle())));
            }
            Vec3 end = car.transform().position();
            EXPECT_GT(end.x - start.x, 15) << path << " on " << track.name;
            if (track.incline > 0) {
                EXPECT_GT(end.y - start.y, 2) << path << " climbs";
            }
            EXPECT_LT(tilt, 60) << path << " on " << track.name << " stays on its wheels";
            EXPECT_LT(drive(car).motorBack.motorSpeed, 0) << path << " drives forward";
            EXPECT_FALSE(controller(car).GetIsDeath()) << path;
        }
}

} // namespace
} // namespace wr::test

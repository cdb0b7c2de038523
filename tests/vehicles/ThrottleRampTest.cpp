// The vehicle controller's throttle: one smoothed frame time per physics step up to MaxGas
// while held, down to MinGas when released, only during play, never once the vehicle is dead.
#include "VehicleFixture.h"

namespace wr::test {
namespace {

// Both tests put a shipped vehicle on flat ground, hold or release the gas through setGasing() and
// follow countGas from step to step, together with what the drive makes of it. Each row spawns its
// own car and runs one step before setting anything, because the first frame resets the vehicle.
// At the end the row destroys the car and steps once more before the next one is spawned at the
// same place.
class ThrottleRamp : public VehicleTest {};

TEST_F(ThrottleRamp, MovesOneSmoothedFrameTimePerStepAndClampsOneStepPastItsBound) {
    flatGround();
    struct Case {
        // In the second row the throttle climbs from 0.1 through 0.54 to 0.56, passes 0.55 and is
        // set back to it on the following step.
        float minGas, maxGas;
    } cases[] = {{0, 1}, {0.1f, 0.55f}}; // 0.55 is no multiple of the 0.02 step: it overshoots
    for (auto& k : cases) {
        GameObject& car = spawn(templateOf("01_Standart"), 0);
        SimpleCarController& c = controller(car);
        step();
        c.MinGas = k.minGas;
        c.MaxGas = k.maxGas;
        c.countGas = k.minGas;
        const float dt = engine().time().smoothDeltaTime;
        ASSERT_FLOAT_EQ(dt, kStep);
        c.setGasing(true);
        float previous = c.countGas;
        int steps = 0;
        // The exact comparison works because clamping assigns the bound itself. The limit of 200
        // steps ends the loop if the throttle never gets there.
        while (c.countGas != k.maxGas && steps < 200) {
            step();
            ++steps;
            // The clamping step is left out, since it moves by less than a full step or even
            // backwards, as from 0.56 to 0.55.
            if (c.countGas != k.maxGas) {
                EXPECT_NEAR(c.countGas - previous, dt, 1e-5f);
            }
            EXPECT_LT(c.countGas, k.maxGas + dt) << "at most one step past the bound";
            // The drive has to receive the new value within the same step, not one step later.
            EXPECT_EQ(drive(car).GetDir(), c.countGas);
            EXPECT_EQ(drive(car).GettorqueDir(), c.countGas);
            previous = c.countGas;
        }
        EXPECT_EQ(c.countGas, k.maxGas) << "clamped once past it";
        step(5);
        EXPECT_EQ(c.countGas, k.maxGas) << "held at the top";
        c.setGasing(false);
        steps = 0;
        while (c.countGas != k.minGas && steps < 200) {
            step();
            ++steps;
            EXPECT_GT(c.countGas, k.minGas - dt);
        }
        EXPECT_EQ(c.countGas, k.minGas);
        EXPECT_EQ(drive(car).GetDir(), k.minGas);
        engine().destroy(car);
        step();
    }
}

TEST_F(ThrottleRamp, TheThrottleOnlyMovesInPlayAndNeverOnADeadVehicle) {
    flatGround();
    struct Case {
        GameState state;
        bool dead;
        bool moves, driveActs;
    } cases[] = {
        {GameState::gameplay, false, true, true},
        {GameState::before_gameplay, false, false, true}, // the drive may act, the throttle waits
        {GameState::after_gameplay, false, false, true},
        {GameState::gameplay, true, false, false},
    };
    for (auto& k : cases) {
        GameObject& car = spawn(templateOf("01_Standart"), 0);
        step();
        run().setGameState(k.state);
        SimpleCarController& c = controller(car);
        // Set before the gas is pressed, so the ten steps that follow run entirely in the row's
        // state.
        c.setIsDeath(k.dead);
        c.setGasing(true);
        step(10);
        EXPECT_EQ(c.countGas > 0, k.moves) << static_cast<int>(k.state) << " dead " << k.dead;
        EXPECT_EQ(drive(car).isCancontrol, k.driveActs);
        for (auto& joint : drive(car).wheelJoints)
            EXPECT_TRUE(!k.dead || !joint->useMotor()) << "a dead vehicle's motors stay off";
        engine().destroy(car);
        step();
    }
}

} // namespace
} // namespace wr::test

#pragma once
// The wheel drive on a vehicle body: turns the throttle into the speed of one shared wheel
// motor (acceleration, coasting, slope pull, brake) and tips the body back while the throttle
// is open. Motor speeds follow the wheel-joint rule: forward is a negative speed.
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/runtime/Reflect.h"

#include <numbers>
#include <vector>

namespace wr {

class CarsInfoObjectsAble;

class WheelJointCarMovement : public Component {
  public:
    /// Body torque per unit of torque input, N·m.
    static constexpr float kTorquePerInput = 3.0f * std::numbers::pi_v<float>;
    /// Motor speed change per second per unit of gravity and sine of the tilt.
    static constexpr float kSlopePull = 80.0f;
    /// The physics world turns a body by less than a quarter turn per step. A motor asked to
    /// spin its wheel faster pulls on the body with its full torque every step and flips the
    /// vehicle, so the joints get at most this much (degrees per step); `motorBack` keeps the
    /// drive's own speed.
    static constexpr float kMaxWheelTurnPerStep = 88.0f;
    /// The virtual button that brakes (its keys and pad buttons are the player's bindings).
    static constexpr const char* kBrakeButton = "brake";

    std::vector<Ref<WheelJoint2D>> wheelJoints; ///< every wheel joint on this object
    Ref<GameObject> centerOfMass;               ///< its local position becomes the body's centre
    JointMotor2D motorBack;                     ///< the one motor of every wheel joint
    float dir = 0;                              ///< throttle input, 0..1
    float torqueDir = 0;                        ///< torque input, 0..1
    float maxFwdSpeed = -5000;                  ///< lowest (forward) motor speed, degrees/s
    float maxBwdSpeed = 5000;                   ///< highest (backward) motor speed, degrees/s
    float accelerationRate = 2500;              ///< degrees/s per second per unit of throttle
    float decelerationRate = -5000;             ///< degrees/s per second, throttle closed
    float brakeSpeed = 2500;                    ///< degrees/s per second while braking
    float gravity = 9.81f;                      ///< slope strength
    float slope = 0;                            ///< body tilt in degrees, -180..180
    std::vector<Ref<Rigidbody2D>> TWheels;      ///< the wheels' bodies
    Ref<Rigidbody2D> _myrigi;                   ///< the body on this object
    bool isCancontrol = false;                  ///< the drive may act

    static void reflect(TypeBuilder<WheelJointCarMovement>& t);

    float GetDir() const { return dir; }
    void setDir(float val) { dir = val; }
    float GettorqueDir() const { return torqueDir; }
    void settorqueDir(float val) { torqueDir = val; }
    float getAccelerationRate() const { return accelerationRate; }
    void setAccelerationRate(float v) { accelerationRate = v; }

    /// Takes the drive tuning of a vehicle record, then applies the motor to every wheel.
    void initialize(const CarsInfoObjectsAble* cars);
    /// Assigns `motorBack` to every wheel joint (switching its motor on), its speed held to
    /// what a wheel can turn in one physics step.
    void setMotorBack();

    /// The tilt in -180..180 for a local z rotation in degrees (any range).
    static float slopeOf(float localDegrees);

    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;

  private:
    void driveStep();
};

} // namespace wr

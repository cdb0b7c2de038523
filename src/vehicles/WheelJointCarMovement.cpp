/*
 * Keeps one motor speed in motorBack and hands it to every wheel joint. Tuning comes from
 * initialize, the joints are collected in onStart, and each physics step driveStep moves the speed
 * by throttle, tilt and brake while isCancontrol is set. Forward is negative, so the clamps need
 * maxFwdSpeed at or below 0 and maxBwdSpeed at or above it.
 */
#include "vehicles/WheelJointCarMovement.h"

#include "economy/CarsInfoObjectsAble.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace wr {

WR_REGISTER_COMPONENT(WheelJointCarMovement);

void WheelJointCarMovement::reflect(TypeBuilder<WheelJointCarMovement>& t) {
    using W = WheelJointCarMovement;
    t.field("centerOfMass", &W::centerOfMass)
        .field("motorBack", &W::motorBack)
        .field("dir", &W::dir)
        .field("torqueDir", &W::torqueDir)
        .field("maxFwdSpeed", &W::maxFwdSpeed)
        .field("maxBwdSpeed", &W::maxBwdSpeed)
        .field("accelerationRate", &W::accelerationRate)
        .field("decelerationRate", &W::decelerationRate)
        .field("brakeSpeed", &W::brakeSpeed)
        .field("gravity", &W::gravity)
        .field("TWheels", &W::TWheels);
}

// Called before onStart, this may find wheelJoints still empty; the tuning is kept in motorBack
// and onStart applies it again.
void WheelJointCarMovement::initialize(const CarsInfoObjectsAble* cars) {
    if (!cars) {
        logError(gameObject().path() + ": WheelJointCarMovement: no vehicle record to take the "
                                       "drive tuning from; the template's values stay");
        return;
    }
    maxFwdSpeed = cars->MaxFwdSpeed;
    maxBwdSpeed = cars->MaxBwdSpeed;
    accelerationRate = cars->AccelerationRate;
    decelerationRate = cars->DecelerationRate;
    brakeSpeed = cars->Brakespeed;
    motorBack.maxMotorTorque = cars->MaxMotorForce;
    motorBack.motorSpeed = cars->mortoSpeed;
    setMotorBack();
}

void WheelJointCarMovement::setMotorBack() {
    // The limit goes on a copy. With a 0.02 s step it is 88 / 0.02 = 4400, so a drive speed of
    // -5000 reaches the joints as -4400. A zero step skips the limit, avoiding a division by zero.
    JointMotor2D motor = motorBack;
    const float step = engine().time().fixedDeltaTime;
    if (step > 0) {
        const float reachable = kMaxWheelTurnPerStep / step;
        motor.motorSpeed = std::clamp(motor.motorSpeed, -reachable, reachable);
    }
    for (auto& joint : wheelJoints)
        if (joint) joint->setMotor(motor);
}

float WheelJointCarMovement::slopeOf(float localDegrees) {
    // fmod keeps the sign, so negatives are lifted first: -30 becomes 330 and returns as -30,
    // while 190 returns as -170. Exactly 180 gives -180.
    float z = std::fmod(localDegrees, 360.0f);
    if (z < 0) z += 360.0f;
    return z < 180.0f ? z : z - 360.0f;
}

void WheelJointCarMovement::onCreate() {
    isCancontrol = false;
    _myrigi = gameObject().getComponent<Rigidbody2D>();
}

void WheelJointCarMovement::onStart() {
    if (_myrigi && centerOfMass)
        _myrigi->setCenterOfMass(centerOfMass->transform().localPosition().xy());
    // Rebuilt from the object, so joints already in the list are not held twice.
    wheelJoints.clear();
    for (WheelJoint2D* joint : gameObject().getComponents<WheelJoint2D>())
        wheelJoints.emplace_back(joint);
    setMotorBack();
    Input::requireButton(kBrakeButton, "no key or gamepad button brakes the vehicles");
}

void WheelJointCarMovement::onFixedUpdate() {
    if (isCancontrol) driveStep();
}

void WheelJointCarMovement::driveStep() {
    // Torque that tips the body back while the throttle is open.
    if (_myrigi) _myrigi->addTorque(torqueDir != 0 ? torqueDir * kTorquePerInput : 0.0f);
    // Tilt of the body.
    slope = slopeOf(transform().localAngle());
    // Slope term, current motor speed and the step's scaled time.
    const float s = std::sin(slope * kDegToRad);
    float m = motorBack.motorSpeed;
    const float dt = engine().time().deltaTime;
    // Positive tilt works against forward throttle. At 30 degrees with gravity 9.81 the pull is 80
    // * 9.81 * 0.5 = 392.4, so full throttle at rate 2500 gains 2107.6 per second instead of 2500.
    // Coasting relies on decelerationRate being negative: -5000 on the flat moves a forward speed
    // up by 100 in 0.02 s.
    const float pull = kSlopePull * gravity * s;
    // Throttle open: towards the forward limit.
    if (dir != 0)
        m = std::clamp(m - dt * (dir * accelerationRate - pull), maxFwdSpeed, maxBwdSpeed);
    // Throttle closed: coast towards 0 without crossing it, pulled downhill when stopped.
    if (dir == 0 && (m < 0 || (m == 0 && slope < 0)))
        m = std::clamp(m - dt * (decelerationRate - pull), maxFwdSpeed, 0.0f);
    else if (dir == 0 && (m > 0 || (m == 0 && slope > 0)))
        m = std::clamp(m - dt * (-pull - decelerationRate), 0.0f, maxBwdSpeed);
    // Brake.
    if (Input::GetButton(kBrakeButton)) {
        // Clamping at 0 keeps the brake from reversing the wheels: -30 with a 50 step ends at 0.
        if (m > 0)
            m = std::clamp(m - brakeSpeed * dt, 0.0f, maxBwdSpeed);
        else if (m < 0)
            m = std::clamp(m + brakeSpeed * dt, maxFwdSpeed, 0.0f);
    }
    // One motor for every wheel.
    motorBack.motorSpeed = m;
    setMotorBack();
}

} // namespace wr

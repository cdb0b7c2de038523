#include "vehicles/CrazyMotor.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/Engine.h"
#include "vehicles/SimpleCarController.h"

#include <cmath>

namespace wr {

WR_REGISTER_COMPONENT(CrazyMotor);

void CrazyMotor::reflect(TypeBuilder<CrazyMotor>& t) {
    t.field("FronWheel", &CrazyMotor::FronWheel)
        .field("MaxAngle", &CrazyMotor::MaxAngle)
        .field("GravityChange", &CrazyMotor::GravityChange)
        .field("speed", &CrazyMotor::speed);
}

float CrazyMotor::tiltQuaternionZ(float degrees) {
    // The rotation written with w >= 0, so a body that has spun round reads like a fresh one.
    return std::sin(deltaAngle(0, degrees) * 0.5f * kDegToRad);
}

void CrazyMotor::onStart() {
    MyTrans = &gameObject();
    Simple = gameObject().getComponent<SimpleCarController>();
    if (FronWheel) Gravity = FronWheel->gravityScale();
}

void CrazyMotor::onUpdate() {
    if (!FronWheel || (Simple && Simple->GetIsDeath())) return;
    const float q = tiltQuaternionZ(MyTrans ? MyTrans->transform().angle() : transform().angle());
    // Between the two limits nothing changes.
    if (q < MaxAngle && q >= kRestoreBelow) return;
    // Nose up: heavier and heavier; nearly level again: the wheel's own gravity.
    if (q >= MaxAngle)
        FronWheel->setGravityScale(FronWheel->gravityScale() +
                                   engine().time().deltaTime * speed * q);
    else
        FronWheel->setGravityScale(Gravity);
    // Standing on its tail.
    if (q > kSnapAbove) FronWheel->setGravityScale(kSnapGravity);
}

void CrazyMotor::onTriggerBegin(Collider& other) {
    if (other.gameObject().compareTag("TriggerCrazy")) isChanged = true;
}

} // namespace wr

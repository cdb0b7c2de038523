/*
 * Swings the arrow back and forth between two angles while active, and refreshes the aim vector
 * from the target even when it is not.
 */
#include "world/ArrowAutoRotate.h"

#include "core/EventDispatcher.h"

namespace wr {

void ArrowAutoRotate::onCreate() {
    RegisterListener(this, EventID::OnOutCar, &ArrowAutoRotate::OnOutCarEvent);
}

void ArrowAutoRotate::onDestroy() {
    RemoveEvent(this, EventID::OnOutCar, &ArrowAutoRotate::OnOutCarEvent);
}

void ArrowAutoRotate::onUpdate() {
    Transform& arr = arrow();
    // The swing's quaternion z.
    float q = arr.rotation().z;
    // Turn at the ends.
    if (isRightToUp && q > kTurnDownAtQuatZ)
        isRightToUp = false;
    else if (!isRightToUp && q < kTurnUpAtQuatZ)
        isRightToUp = true;
    // Swing.
    if (isActive) {
        // The ends are tested before the step, so the arrow can pass one by a frame's turn: Speed
        // 100 at 0.02 s is 2 degrees.
        float step = Speed * engine().time().deltaTime;
        arr.setLocalAngle(arr.localAngle() + (isRightToUp ? step : -step));
    }
    // Aim.
    if (Target) ArrDirrec = Target->transform().position() - arr.position();
}

WR_REGISTER_COMPONENT(ArrowAutoRotate);

} // namespace wr

/*
 * Switches the follow camera to a set state on the first trigger contact from a chosen layer, then
 * a routine waits out the hold and asks the camera to go back.
 */
#include "camera/CameraStateZone.h"

#include "camera/CameraFollow.h"
#include "core/RunState.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {

void CameraStateZone::onTriggerBegin(Collider& other) {
    if (!Lays.contains(other.gameObject().layer()) || isEntered) return;
    // Set before the camera lookup, so a missing camera is logged only once.
    isEntered = true;
    CameraFollow* follow = CameraFollow::instance.get();
    if (!follow) {
        logError("CameraStateZone " + gameObject().path() + ": no CameraFollow in the scene");
        return;
    }
    // The blend back leads to the rider.
    GameObject* rider = RunLink::playerObject();
    if (!follow->target() && rider) follow->SetCameraTarget(rider);
    follow->SetCameraState(stateID);
    startRoutine(holdThenReturn());
}

Routine CameraStateZone::holdThenReturn() {
    co_await Wait::seconds(holdTime);
    // Asks again each frame until the call returns true or the camera is gone.
    while (CameraFollow::instance && !CameraFollow::instance->ReturnFromCameraState())
        co_await Wait::frames(1);
}

WR_REGISTER_COMPONENT(CameraStateZone);

} // namespace wr

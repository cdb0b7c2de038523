/*
 * Plays one camera state when the first collider of a chosen layer enters, then hands over to a
 * routine that waits and asks the follow camera to blend back.
 */
#include "camera/CameraStateZone.h"

#include "camera/CameraFollow.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "run/GameManager.h"

namespace wr {

void CameraStateZone::onTriggerBegin(Collider& other) {
    if (!Lays.contains(other.gameObject().layer()) || isEntered) return;
    isEntered = true;
    CameraFollow* follow = CameraFollow::instance.get();
    if (!follow) {
        logError("CameraStateZone " + gameObject().path() + ": no CameraFollow in the scene");
        return;
    }
    // The blend back leads to the rider.
    GameManager* gm = engine().findObjectOfType<GameManager>();
    if (!follow->target() && gm && gm->Player) follow->SetCameraTarget(gm->Player.get());
    follow->SetCameraState(stateID);
    startRoutine(holdThenReturn());
}

Routine CameraStateZone::holdThenReturn() {
    co_await Wait::seconds(holdTime);
    // ReturnFromCameraState refuses while a state blend is under way, so a holdTime shorter than
    // the blend in is retried each frame. The loop also ends once the follow camera is gone.
    while (CameraFollow::instance && !CameraFollow::instance->ReturnFromCameraState())
        co_await Wait::frames(1);
}

WR_REGISTER_COMPONENT(CameraStateZone);

} // namespace wr

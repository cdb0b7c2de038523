/*
 * Passes the grab state on to the pose controller found on the same object.
 */
#include "vehicles/rocket/StickmanGrabRocketController.h"

#include "stickman/StickmanControlRotate.h"

namespace wr {

void StickmanGrabRocketController::onCreate() {
    stickmanControl.reset(gameObject().getComponent<StickmanControlRotate>());
}

void StickmanGrabRocketController::SetStateGrab(bool v) {
    // Looks again if onCreate found none, so a pose controller added later still works.
    if (!stickmanControl) stickmanControl.reset(gameObject().getComponent<StickmanControlRotate>());
    if (stickmanControl) stickmanControl->setStateGrab(v);
}

WR_REGISTER_COMPONENT(StickmanGrabRocketController);

} // namespace wr

/*
 * Keeps the animator switched off from the first frame until the out-of-vehicle event arrives,
 * then enables it and fires the stretch trigger.
 */
#include "stickman/PlayerAnimatorController.h"

#include "core/EventDispatcher.h"

namespace wr {

void PlayerAnimatorController::onCreate() {
    RegisterListener(this, EventID::OnOutCar, &PlayerAnimatorController::OnOutCarEvent);
}

void PlayerAnimatorController::onStart() {
    _Anim.reset(gameObject().getComponent<Animator>());
    if (_Anim) _Anim->setEnabled(false);
}

void PlayerAnimatorController::onDestroy() {
    // The dispatcher may be gone by now; the listener is bound to the same object and method as in
    // onCreate.
    if (auto* bus = EventDispatcher::InstanceIfExist())
        bus->RemoveListener(EventID::OnOutCar,
                            EventListener::bind(this, &PlayerAnimatorController::OnOutCarEvent));
}

void PlayerAnimatorController::OnOutCarEvent(const EventParam&) {
    if (!_Anim) return;
    _Anim->setEnabled(true);
    _Anim->setTrigger(kStretchTrigger);
}

WR_REGISTER_COMPONENT(PlayerAnimatorController);

} // namespace wr

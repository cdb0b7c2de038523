/*
 * Fires the punch animation on trigger entry, then ignores further entries until a timed routine
 * rearms it.
 */
#include "stickman/GlovesScript.h"

namespace wr {

void GlovesScript::onStart() {
    Anim.reset(gameObject().getComponentInChildren<Animator>(true));
}

void GlovesScript::onTriggerBegin(Collider&) {
    isZone = true;
    if (CheckZone) return;
    // Set before the routine starts, so entries during the cooldown cannot punch.
    CheckZone = true;
    if (Anim) Anim->setTrigger(kPunchTrigger);
    startRoutine(rearm());
}

Routine GlovesScript::rearm() {
    co_await Wait::seconds(kPunchCooldown);
    CheckZone = false;
}

WR_REGISTER_COMPONENT(GlovesScript);

} // namespace wr

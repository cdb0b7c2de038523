/*
 * Burns a fuse after a contact, then runs BombBlast::Burn. isTime gates each frame: a contact sets
 * it, and the end of the fuse clears it once.
 */
#include "world/traps/TNTTimeScript.h"

#include "platform/runtime/Engine.h"
#include "stickman/PhysicsUtils.h"
#include "world/traps/BombBlast.h"

namespace wr {

void TNTTimeScript::onStart() {
    counttime = 0;
    isIntantEx = false;
}

void TNTTimeScript::onCollisionBegin(const Collision& collision) {
    if (MaxCol < kDamageFactor * PhysicsUtils::GetDamageByCollision(collision) && !isTime)
        isTime = true;
    GameObject* other = collision.gameObject;
    if (other && ColLayerMask.contains(other->layer()) && !isTime) {
        isTime = true;
        BombBlast::AddTarget(Target, *other);
    }
}

bool TNTTimeScript::fuseBurning() {
    if (CountimePower < TimePower) {
        CountimePower += engine().time().deltaTime;
        return !isActive;
    }
    // Runs once, when the fuse is spent. The false returned lets Burn explode in this same frame,
    // while the cleared isTime stops later frames until a new contact.
    if (!isActive) {
        isActive = true;
        isTime = false;
    }
    return false;
}

void TNTTimeScript::onUpdate() {
    if (!isTime || fuseBurning()) return;
    BombBlast::Burn(gameObject(), isIntantEx, counttime, maxExplo, Target, ColLayerMask);
}

WR_REGISTER_COMPONENT(TNTTimeScript);

} // namespace wr

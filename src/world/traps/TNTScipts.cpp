/*
 * Arms on contact and hands the frames that follow to BombBlast::Burn, which keeps its progress in
 * isIntantEx and counttime.
 */
#include "world/traps/TNTScipts.h"

#include "economy/StorageLocal.h"
#include "platform/runtime/Engine.h"
#include "stickman/PhysicsUtils.h"
#include "world/traps/BombBlast.h"

namespace wr {

void TNTScipts::onStart() {
    counttime = 0;
    isIntantEx = false;
}

void TNTScipts::onCollisionBegin(const Collision& collision) {
    if (!StorageLocal::instance()->TryBeginBlockColl()) return;
    // With MaxCol at 200, a damage value above 40 arms the bomb; the layer test below needs no
    // minimum.
    if (MaxCol < kDamageFactor * PhysicsUtils::GetDamageByCollision(collision)) isActive = true;
    if (collision.gameObject && ColLayerMask.contains(collision.gameObject->layer()))
        isActive = true;
}

void TNTScipts::onUpdate() {
    if (!isActive) return;
    BombBlast::Burn(gameObject(), isIntantEx, counttime, maxExplo, Target, ColLayerMask);
}

WR_REGISTER_COMPONENT(TNTScipts);

} // namespace wr

/*
 * Kills the enemy above on the first accepted contact with the tag, then switches its own object
 * off. The mission is not checked here, but isdeath makes this enemy count at the next check.
 */
#include "world/enemies/TriggerEnemy.h"

#include "economy/StorageLocal.h"
#include "world/enemies/EnemyController.h"

namespace wr {

void TriggerEnemy::onStart() {
    Enem.reset(gameObject().getComponentInParent<EnemyController>());
}

void TriggerEnemy::onTriggerBegin(Collider& other) {
    if (!StorageLocal::instance()->TryBeginBlockTrigger()) return;
    if (!other.gameObject().compareTag(kEnemyHitTag) || iscollision || !Enem) return;
    iscollision = true;
    Enem->setRigiBody(Enem->Gravity);
    Enem->setIskinematic(false);
    Enem->isdeath = true;
    gameObject().setActive(false);
}

WR_REGISTER_COMPONENT(TriggerEnemy);

} // namespace wr

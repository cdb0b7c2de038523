#include "world/enemies/TriggerEnemy.h"

#include "economy/StorageLocal.h"
#include "world/enemies/EnemyController.h"
#include "world/enemies/EnemyControllerMission.h"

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
    // A crew knocked down by its own falling mates counts for the kill mission at once, not
    // only at the next kill by a hit.
    if (Enem->isCheckMission)
        if (auto* mission = EnemyControllerMission::instance()) mission->CheckMission();
}

WR_REGISTER_COMPONENT(TriggerEnemy);

} // namespace wr

/*
 * Flies the rocket from launch to explosion. The ride zone calls setisactive, which raises the
 * flag on the WayPoints; onUpdate reacts by lighting the flames once and clearing the body's own
 * speed each frame. An explosion or a plain deactivation both lead to releaseRider while the rider
 * is aboard.
 */
#include "vehicles/rocket/rocketController.h"

#include "core/RunState.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanControlRotate.h"
#include "vehicles/rocket/rocketConfigPlayer.h"
#include "world/WorldEffects.h"
#include "world/enemies/WayPoints.h"

namespace wr {

void rocketController::onStart() {
    setOnOff(false);
    Ways.reset(gameObject().getComponent<WayPoints>());
    if (!Ways) logError(gameObject().path() + ": rocketController: no WayPoints on the object");
    if (positionConfig) rocketconfig.reset(positionConfig->getComponent<rocketConfigPlayer>());
    if (!rocketconfig)
        logError(gameObject().path() + ": rocketController.positionConfig: no rocketConfigPlayer");
    if (GameObject* player = RunLink::playerObject())
        stickmanControl.reset(player->getComponent<StickmanControlRotate>());
}

void rocketController::onUpdate() {
    if (!Ways || !Ways->isactive) return;
    // Flown by its transform, the body must stay awake for its trigger to meet what rests, and
    // keeps no speed of its own (a hand that pulled it before the ride would send it astray).
    if (auto* body = gameObject().getComponent<Rigidbody2D>()) {
        body->wakeUp();
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    if (!NeverActive) return;
    NeverActive = false;
    setOnOff(true);
}

void rocketController::setOnOff(bool v) {
    for (auto& flame : particles)
        if (flame) flame->setActive(v);
}

void rocketController::setisactive(bool v) {
    if (Ways) Ways->isactive = v;
}

void rocketController::onTriggerBegin(Collider& other) {
    if (!layersEnems.contains(other.gameObject().layer()) || isbombed) return;
    explode(other.gameObject());
}

void rocketController::explode(GameObject& other) {
    // Set first, so further contacts are ignored by onTriggerBegin.
    isbombed = true;
    Audio::playEffect(kExplosionSound);
    WorldEffects::Place(kExplosionEffect, other.transform().position());
    // The rider is a child of the rocket and would be deactivated with it, so it is detached
    // before setActive(false). The onDisable that follows then finds it no longer carried.
    if (rocketconfig && rocketconfig->getIsConFig()) releaseRider();
    gameObject().setActive(false);
}

void rocketController::onDisable() {
    // A rocket being destroyed, or one that never caught a rider, releases nobody.
    if (gameObject().destroyRequested() || !rocketconfig || !rocketconfig->getIsConFig()) return;
    GameObject* player = RunLink::playerObject();
    if (player && carries(*player)) releaseRider();
}

bool rocketController::carries(const GameObject& player) const {
    // Walks the whole parent chain, because the rider is parented to the ride zone's object, which
    // may sit below the rocket.
    for (const GameObject* o = player.parent(); o; o = o->parent())
        if (o == &gameObject()) return true;
    return false;
}

void rocketController::releaseRider() {
    GameObject* player = RunLink::playerObject();
    if (!player) return;
    // Detaching comes before the controller lookup, so a rider without a PlayerController still
    // leaves the rocket.
    player->setParent(nullptr);
    PlayerController* rider = RunLink::playerCtrl();
    if (!rider) rider = player->getComponent<PlayerController>();
    if (!rider) return;
    rider->SetOffVelocity();
    // Undoes the freeze made at the catch, which passed 0 here and turned the limbs kinematic.
    rider->SetAllRigibody(rider->GetGravity());
    rider->setIsKillnematicAll(false);
}

WR_REGISTER_COMPONENT(rocketController);

} // namespace wr

#include "vehicles/rocket/rocketConfigPlayer.h"

#include "core/RunState.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanControlRotate.h"
#include "vehicles/rocket/StickmanGrabRocketController.h"
#include "vehicles/rocket/rocketController.h"
#include "world/enemies/WayPoints.h"

namespace wr {
namespace {

void setGrab(GameObject& player) {
    if (auto* grab = player.getComponent<StickmanGrabRocketController>())
        grab->SetStateGrab(true);
    else if (auto* pose = player.getComponent<StickmanControlRotate>())
        pose->setStateGrab(true);
}

/// Stops the rider and freezes it kinematic. The spin goes too: a kinematic limb keeps turning
/// at its speed, which would twist the carried rider out of its pose.
void freeze(GameObject& player, PlayerController* rider) {
    if (!rider) return;
    rider->SetOffVelocity();
    for (Rigidbody2D* body : player.getComponentsInChildren<Rigidbody2D>(true))
        body->setAngularVelocity(0);
    rider->SetAllRigibody(0);
    rider->setIsKillnematicAll(true);
}

} // namespace

void rocketConfigPlayer::onTriggerBegin(Collider& other) {
    if (!other.gameObject().compareTag(kPlayerTag) || isconfiged) return;
    isconfiged = true;
    GameObject* player = RunLink::playerObject();
    if (!player) return;
    catchRider(*player);
}

void rocketConfigPlayer::catchRider(GameObject& player) {
    player.transform().setPosition(transform().position());
    setGrab(player);
    player.setParent(&gameObject());
    freeze(player,
           RunLink::exists() ? RunLink::playerCtrl() : player.getComponent<PlayerController>());
    if (auto* rocket = gameObject().getComponentInParent<rocketController>())
        rocket->setisactive(true);
}

WR_REGISTER_COMPONENT(rocketConfigPlayer);

} // namespace wr

/*
 * Turns a collision on one part of a target into score, a road-map note and a frozen striker.
 * `onStart` finds the parent `TargetScript`, whose `road` and `isTargeted` are shared by the parts
 * below it. A hit first passes the layer filter, then posts its events, then runs `firstHit` if
 * the board is still untouched, and finally `stick`.
 */
#include "world/props/TargetChildScript.h"

#include "core/RunState.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "stickman/PlayerController.h"
#include "world/props/PropReports.h"
#include "world/props/TargetScript.h"

namespace wr {

void TargetChildScript::onStart() {
    tg.reset(gameObject().getComponentInParent<TargetScript>());
    _hingle2d.reset(gameObject().getComponent<HingeJoint2D>());
    if (!tg) logError(gameObject().path() + ": TargetChildScript: no TargetScript above it");
}

void TargetChildScript::onCollisionBegin(const Collision& collision) {
    if (!tg || !collision.gameObject || !collision.rigidbody) return;
    if (!_LayerCollision.contains(collision.gameObject->layer())) return;
    PropReports::NoteRoadMap(*this, tg->road);
    PropReports::PostScore(*this, Score);
    // The flag sits on the board, so a hit on one ring also ends this bonus for its siblings.
    if (!tg->isTargeted) firstHit();
    stick(*collision.rigidbody);
}

void TargetChildScript::firstHit() {
    PropReports::ShowText(point, transform().position(), "+ " + std::to_string(Score), 0.15f, 2,
                          100);
    tg->isTargeted = true;
    PropReports::CompleteGoal(Score);
}

void TargetChildScript::stick(Rigidbody2D& struck) {
    // Freezing comes before the rider check, so the struck body sticks even when no rider exists.
    struck.setConstraints(RigidbodyConstraints2D::FreezeAll);
    PlayerController* rider = RunLink::playerCtrl();
    if (!rider) return;
    rider->setvelocity({0, 0});
    rider->SetAllRigibody(0);
    rider->setIsKillnematicAll(true);
}

WR_REGISTER_COMPONENT(TargetChildScript);

} // namespace wr

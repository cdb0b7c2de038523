/*
 * Fires a timed volley of arrows once a matching object enters the trigger. The trigger only sets
 * `Action`; `onUpdate` then runs the delay timer and calls `ForceArrow`, which walks the firing
 * points and hands each to `fireFrom` to aim and launch.
 */
#include "world/traps/ArrowController.h"

#include "core/RunState.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"
#include "world/WorldEffects.h"
#include "world/traps/rotateArrow.h"

#include <cmath>

namespace wr {

void ArrowController::onTriggerBegin(Collider& other) {
    if (layercol.contains(other.gameObject().layer())) Action = true;
}

void ArrowController::onUpdate() {
    if (!Action) return;
    // `numcountArrow` is not reset, so an entry after the volley sets `Action` again and is
    // cancelled here without a shot.
    if (numcountArrow >= numArrow) {
        Action = false;
        return;
    }
    // With a delay of 0.5, `speedDelay` 1 and 0.25 s frames, two frames fill the timer and the
    // third fires.
    if (countimedelay < Delaytimes) {
        countimedelay += engine().time().deltaTime * speedDelay;
        return;
    }
    countimedelay = 0;
    ++numcountArrow;
    ForceArrow();
    if (numcountArrow >= numArrow) Action = false;
}

void ArrowController::ForceArrow() {
    if (CountPos < 0 || static_cast<size_t>(CountPos) >= PositionArrow.size()) {
        CountPos = 0;
        return;
    }
    if (GameObject* point = PositionArrow[static_cast<size_t>(CountPos)].get()) fireFrom(*point);
    ++CountPos;
}

void ArrowController::fireFrom(GameObject& point) {
    Vec3 from = point.transform().position();
    GameObject* rider = RunLink::playerObject();
    // Without a rider the arrow flies left, at an angle of 180 degrees.
    Vec2 aim = rider ? (rider->transform().position() - from).xy().normalized() : Vec2{-1, 0};
    float angle = std::atan2(aim.y, aim.x) * kRadToDeg;
    GameObject* arrow = WorldEffects::Place("Arrow", from, angle, false);
    if (!arrow) return;
    if (!arrow->children().empty()) arrow->children().front()->setActive(true);
    auto* shaft = arrow->getComponentInChildren<rotateArrow>();
    if (!shaft) return;
    shaft->setonStart();
    shaft->setRigibody(gravityArrow);
    shaft->AddforceArrow(aim * Force);
    Audio::playEffect("ArrowShoosh2");
}

WR_REGISTER_COMPONENT(ArrowController);

} // namespace wr

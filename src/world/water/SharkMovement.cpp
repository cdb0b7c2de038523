/*
 * Moves a shark by setting its transform, with State choosing each frame between roaming towards a
 * random point and chasing Target. lookForVictim runs after that step, so a newly picked body is
 * chased from the next frame. Leaving the rectangle ends the chase through giveUp, and a bite ends
 * it through DelayCanFinding, whose routine later allows hunting again.
 */
#include "world/water/SharkMovement.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "world/water/SharkID.h"
#include "world/water/Water2DController.h"

namespace wr {

void SharkMovement::onStart() {
    rigi.reset(gameObject().getComponent<Rigidbody2D>());
    boxcol2D.reset(gameObject().getComponent<BoxCollider2D>());
    skeletonAnim.reset(gameObject().getComponentInChildren<Animator>(true));
    if (GameObject* water = engine().findWithTag(Water2DController::kTag))
        waterController.reset(water->getComponent<Water2DController>());
    pickRoamingPoint();
}

void SharkMovement::pickRoamingPoint() {
    XTarget = Random::range(MinX, MaxX);
    YTarget = Random::range(MinY, MaxY);
}

void SharkMovement::onUpdate() {
    switch (State) {
    case SharkState::TargetIsFound:
        if (insideRectangle())
            chase();
        else
            giveUp();
        break;
    case SharkState::Wander:
        Wander = true;
        roam();
        break;
    default:
        break;
    }
    if (Wander && !Idle) {
        // With timeWander at 3, a new point is drawn once more than 3 seconds were counted;
        // chasing clears Wander, which holds the count.
        if (CountTimeWander > timeWander) {
            pickRoamingPoint();
            CountTimeWander = 0;
        } else {
            CountTimeWander += engine().time().deltaTime;
        }
    }
    if (CanFinding) lookForVictim();
}

bool SharkMovement::insideRectangle() const {
    Vec3 p = transform().position();
    return p.x > MinX && p.x < MaxX && p.y > MinY && p.y < MaxY;
}

void SharkMovement::giveUp() {
    CanFinding = false;
    Idle = false;
    Canflip = true;
    Wander = true;
    State = SharkState::Wander;
}

void SharkMovement::roam() {
    playAnimation(wander);
    isWandering = true;
    face(XTarget > transform().position().x);
    transform().setRotation(Quat::fromZ(0));
    moveTowards({XTarget, YTarget}, Random::range(kWanderRateMin, speed));
}

void SharkMovement::chase() {
    Idle = false;
    Wander = false;
    playAnimation(attack);
    GameObject* target = Target.get();
    if (!target) return;
    Vec3 at = target->transform().position();
    if (Canflip) face(at.x > transform().position().x);
    moveTowards(at.xy(), Random::range(speed, kChaseRateBound));
}

void SharkMovement::moveTowards(Vec2 point, float rate) {
    Vec3 from = transform().position();
    // A share of the remaining way, so steps shrink on approach: 0.02 s at a rate of 0.5 covers 1%
    // of it. The clamp keeps a long frame from overshooting.
    float t = clamp01(engine().time().deltaTime * rate);
    Vec3 to{point.x, point.y, 1};
    transform().setPosition(from + (to - from) * t);
    // Moved by its transform, the body must stay awake for its jaws to meet what rests.
    if (rigi) rigi->wakeUp();
}

void SharkMovement::lookForVictim() {
    if (!waterController) return;
    targs = waterController->getTarget();
    if (targs.empty()) return;
    rd = Random::range(0, static_cast<int>(targs.size()));
    GameObject* pick = targs[static_cast<size_t>(rd)].get();
    // One random try a call: a body already marked, by this shark or another, is left alone and
    // State stays as it was.
    if (!pick || pick->getComponent<SharkID>()) return;
    pick->addComponent<SharkID>();
    Target.reset(pick);
    State = SharkState::TargetIsFound;
}

void SharkMovement::face(bool right) {
    if (right != (transform().localScale().x > 0)) flip();
}

void SharkMovement::flip() {
    Vec3 s = transform().localScale();
    transform().setLocalScale({-s.x, s.y, 1});
    // s still holds the old scale, so the new facing is read from its negated x.
    isright = -s.x > 0;
}

void SharkMovement::playAnimation(const std::string& name) {
    // roam and chase ask for their animation each frame; without this test it would be played anew
    // each time.
    if (!skeletonAnim || playing_ == name) return;
    playing_ = name;
    skeletonAnim->play(name);
}

void SharkMovement::DelayCanFinding() {
    Canflip = false;
    CanFinding = false;
    Idle = false;
    Wander = true;
    State = SharkState::Wander;
    // A second bite 3 seconds into the pause starts a fresh 5.5, ending 8.5 seconds after the
    // first; the old routine would otherwise allow hunting too early.
    stopRoutine(pause_);
    pause_ = startRoutine(huntPause());
}

Routine SharkMovement::huntPause() {
    co_await Wait::realSeconds(kHuntPauseSeconds);
    Canflip = true;
    CanFinding = true;
}

WR_REGISTER_COMPONENT(SharkMovement);

} // namespace wr

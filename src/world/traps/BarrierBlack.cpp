/*
 * Moves a barrier between its start position and `pos1` on a repeating timer, and throws objects
 * that hit it while raised. `move` runs before `runCycle`, so a change of `isUp` shows in the
 * motion one frame later.
 */
#include "world/traps/BarrierBlack.h"

#include "core/RunState.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Engine.h"
#include "stickman/PlayerController.h"

namespace wr {

void BarrierBlack::onStart() {
    rigi.reset(gameObject().getComponent<Rigidbody2D>());
    box.reset(gameObject().getComponent<BoxCollider2D>());
    StartPos = transform().position();
}

void BarrierBlack::onUpdate() {
    float dt = engine().time().deltaTime;
    move(dt);
    runCycle(dt);
}

void BarrierBlack::move(float dt) {
    Vec3 target = isUp && pos1 ? pos1->transform().position() : StartPos;
    float rate = isUp ? speed * dt : speed * kLowerSpeedFactor * dt;
    // Each frame covers a share of the remaining distance, so the motion eases out. At speed 2.5
    // and 0.02 s frames that is 0.05 rising and 0.25 lowering; the clamp prevents overshoot on
    // long frames.
    Vec3 next = lerp(transform().position(), target, clamp01(rate));
    if (rigi && rigi->isKinematic())
        rigi->movePosition(next.xy());
    else
        transform().setPosition(next);
}

// With `timeUp` 2.5 the barrier rests until the timer passes 2.5, stays raised until it passes
// 3.75, then the timer restarts.
void BarrierBlack::runCycle(float dt) {
    if (countTimeUp > timeUp) {
        isUp = true;
        upping = true;
    } else if (!upping) {
        countTimeUp += dt;
        return;
    }
    if (countTimeUp > kUpPhaseEnd * timeUp) {
        isUp = false;
        upping = false;
        countTimeUp = 0;
    }
    countTimeUp += dt;
}

void BarrierBlack::onCollisionBegin(const Collision& collision) {
    if (!StorageLocal::instance()->TryBeginBlockColl()) return;
    if (!isUp || collision.contactCount == 0 || !collision.gameObject) return;
    GameObject& other = *collision.gameObject;
    // An impact at speed 4 gives m = 8; with `ForceUp` 15, a straight upward fling is 8 * 5.5 * 15
    // = 660, and the rider's push is 40.
    float m = 2 * collision.relativeVelocity.length();
    Vec2 d = (other.transform().position().xy() - collision.getContact(0).point).normalized();
    if (!LayersSpecial.contains(other.layer())) {
        if (auto* body = other.getComponent<Rigidbody2D>()) {
            body->setVelocity({0, 0});
            body->addForce({m * d.x * ForceUp, m * d.y * kVerticalFling * ForceUp});
        }
    } else if (PlayerController* rider = RunLink::playerCtrl()) {
        rider->SetOffVelocity();
        rider->SetVerticalForce(m * ForceUp / kRiderShare, Vec3(d));
    }
}

WR_REGISTER_COMPONENT(BarrierBlack);

} // namespace wr

/*
 * Keeps one countdown per fireball and reports its collisions. Enabling or summoning it starts the
 * countdown, whose end hands the object back to a pool.
 */
#include "vehicles/skills/FireBallBaseParticle.h"

#include "effects/SimplePool.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "vehicles/skills/SkillReport.h"

namespace wr {

void FireBallBaseParticle::onEnable() {
    OnSummon();
}

void FireBallBaseParticle::OnSummon() {
    if (!gameObject().activeInHierarchy()) return; // parked: the hand-out schedules it
    // Replaces a running countdown, so enabling and summoning the same shot leaves one return,
    // timed from the later call.
    if (pending_) stopRoutine(pending_);
    pending_ = startRoutine(returnAfterDelay());
}

Routine FireBallBaseParticle::returnAfterDelay() {
    co_await Wait::seconds(destroyDelay);
    // Cleared before the return, so the next summon doesn't try to stop a routine that has already
    // run out.
    pending_ = {};
    returnToPool();
}

void FireBallBaseParticle::returnToPool() {
    if (SimplePool* pool = SimplePool::_instance.get())
        pool->PoolObject(gameObject());
    else
        Push();
}

void FireBallBaseParticle::onCollisionBegin(const Collision& collision) {
    if (!collision.gameObject) return;
    // Without contact points the fireball's own position is reported.
    Vec2 point = collision.contactCount > 0
                     ? collision.getContact(0).point
                     : Vec2{transform().position().x, transform().position().y};
    SkillReport::fireballHit(engine().time().time, collision.gameObject->name(), point,
                             collision.relativeVelocity.length());
}

WR_REGISTER_COMPONENT(FireBallBaseParticle);

} // namespace wr

// One physics step: bring code moves into the world, step Box2D, break overloaded joints,
// write the bodies back to their transforms, then report contacts and broken joints.
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/Engine.h"

#include <cmath>

namespace wr::physics_detail {

// The negated test also turns away a NaN dt, which `dt <= 0` would let through to the divisions by
// dt. The counter rises before Box2D runs, so the number the contact buffer holds during the step
// is the one afterStep dispatches.
void World::step(float dt) {
    if (!(dt > 0)) return;
    ++stepCount_;
    contacts_.currentStep = stepCount_;
    beforeStep(dt);
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    lastInvDt_ = 1.0f / dt;
    afterStep(dt);
}

// Moves the body to where code put the transform. The frozen position moves along, otherwise
// afterStep would pull a constrained body back to its old place.
void World::teleport(BodySlot& s, uint64_t version) {
    Vec3 p = s.transform->position();
    s.z = p.z;
    s.body->SetTransform({p.x, p.y}, s.transform->angle() * kDegToRad);
    if (s.body->GetType() != b2_staticBody) s.body->SetAwake(true); // SetTransform does not wake
    s.frozenAt = {p.x, p.y};
    s.version = version;
}

void World::beforeStep(float dt) {
    if (!pendingJoints_.empty()) retryPendingJoints();
    for (auto& up : bodies_) {
        BodySlot& s = *up;
        uint64_t v = s.transform->version();
        // Versions differ only if the transform changed since writeTransforms or teleport last
        // recorded it; an unchanged body keeps its solver state.
        if (v != s.version) teleport(s, v);
    }
    // Runs after the teleports, so the gap is measured from the current position. The velocity
    // closes it in one step: 1 unit at dt 0.02 gives 50 units per second.
    for (BodySlot* s : moving_) {
        b2Body* b = s->body;
        if (s->moveToPosition)
            b->SetLinearVelocity(toB2((s->moveTarget - fromB2(b->GetPosition())) / dt));
        if (s->moveToRotation)
            b->SetAngularVelocity(deltaAngle(b->GetAngle() * kRadToDeg, s->moveAngle) * kDegToRad /
                                  dt);
        b->SetAwake(true);
    }
    // Comes after the moves so that a frozen axis also cancels the velocity a pending move has
    // just set.
    for (BodySlot* s : constrained_) {
        b2Vec2 v = s->body->GetLinearVelocity();
        auto c = s->rb->constraints();
        if (hasFlag(c, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
        if (hasFlag(c, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
        s->body->SetLinearVelocity(v);
    }
}

void World::afterStep(float dt) {
    (void)dt;
    // Gravity and contacts can still push along a frozen axis during the step, so position and
    // velocity are both put back.
    for (BodySlot* s : constrained_) {
        b2Vec2 p = s->body->GetPosition();
        b2Vec2 v = s->body->GetLinearVelocity();
        auto c = s->rb->constraints();
        if (hasFlag(c, RigidbodyConstraints2D::FreezePositionX)) p.x = s->frozenAt.x, v.x = 0;
        if (hasFlag(c, RigidbodyConstraints2D::FreezePositionY)) p.y = s->frozenAt.y, v.y = 0;
        s->body->SetTransform(p, s->body->GetAngle());
        s->body->SetLinearVelocity(v);
    }
    for (BodySlot* s : moving_) {
        b2Body* b = s->body;
        bool kinematic = b->GetType() == b2_kinematicBody;
        // A kinematic body lands exactly on its target and stops, or it would drift on next step.
        // Dynamic bodies keep what the solver gave them.
        if (kinematic) {
            b2Vec2 p = s->moveToPosition ? toB2(s->moveTarget) : b->GetPosition();
            float a = s->moveToRotation ? s->moveAngle * kDegToRad : b->GetAngle();
            b->SetTransform(p, a);
            b->SetLinearVelocity({0, 0});
            b->SetAngularVelocity(0);
        }
        s->moveToPosition = s->moveToRotation = false;
    }
    // Cleared before the callbacks below, so a move queued by one of them waits for the next step.
    moving_.clear();
    checkBreaks(lastInvDt_);
    writeTransforms();
    contacts_.dispatch(stepCount_);
    dispatchBrokenJoints();
}

// Recording the new versions matters: without it the next beforeStep would take these writes for
// code moves, teleport the bodies and keep waking them.
void World::writeTransforms() {
    written_.clear();
    for (auto& up : bodies_) {
        BodySlot& s = *up;
        b2Body* b = s.body;
        if (!s.rb || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        b2Vec2 p = b->GetPosition();
        s.transform->setPosition({p.x, p.y, s.z});
        s.transform->setAngle(b->GetAngle() * kRadToDeg);
        written_.push_back(&s);
    }
    // After all writes: a parent written after its child changed the child's version too.
    for (BodySlot* s : written_)
        s->version = s->transform->version();
}

void World::checkBreaks(float invDt) {
    for (auto& up : joints_) {
        JointSlot& js = *up;
        if (!js.handle) continue;
        const Joint2D& j = *js.joint;
        // An infinite limit can't be exceeded, so with two of them the reactions needn't be read.
        if (std::isinf(j.breakForce_) && std::isinf(j.breakTorque_)) continue;
        float force = js.handle->GetReactionForce(invDt).Length();
        float torque = std::fabs(js.handle->GetReactionTorque(invDt));
        if (!(force > j.breakForce_) && !(torque > j.breakTorque_)) continue;
        world_->DestroyJoint(js.handle);
        // Box2D doesn't call SayGoodbye for a joint destroyed explicitly, so the handle is cleared
        // here.
        js.handle = nullptr;
        js.broken = true;
        // Held as a Ref because contact callbacks run before dispatchBrokenJoints and may destroy
        // the component.
        broken_.push_back({Ref<Joint2D>(js.joint), force});
    }
}

void World::dispatchBrokenJoints() {
    if (broken_.empty()) return;
    auto list = std::move(broken_);
    broken_.clear();
    for (auto& b : list) {
        Joint2D* j = b.joint.get();
        if (!j) continue;
        GameObject& o = j->gameObject();
        auto& comps = o.components();
        size_t n = comps.size();
        // Handlers may change the component list: n leaves out components added meanwhile, and the
        // second bound stops the loop if the list shrinks.
        for (size_t i = 0; i < n && i < comps.size(); ++i)
            if (comps[i]->isActiveAndEnabled()) comps[i]->onJointBroken(b.force);
        engine_.destroy(*j); // a broken joint is gone for good
    }
}

} // namespace wr::physics_detail

// Joint slots: Box2D joints made from the joint components, remade when a body returns.
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace wr::physics_detail {
namespace {

// What the make functions need, worked out once by createJoint. The anchors are in each body's own
// frame; when b is the ground body, localB is a world position.
struct JointBodies {
    b2Body* a;
    b2Body* b;
    b2Vec2 localA, localB;
    float referenceAngle; // radians, b minus a
};

// Stiffness and damping are derived from the masses of both bodies, so they go stale when a mass
// changes; refreshSprings then runs this again.
void setSpring(b2WheelJoint& w, const WheelJoint2D& j) {
    JointSuspension2D s = j.suspension();
    float stiffness = 0, damping = 0;
    if (s.frequency > 0)
        b2LinearStiffness(stiffness, damping, s.frequency, s.dampingRatio, w.GetBodyA(),
                          w.GetBodyB());
    w.SetStiffness(stiffness);
    w.SetDamping(damping);
    // No spring means a rigid axle.
    w.EnableLimit(s.frequency <= 0);
    // Equal limits leave the wheel no travel along its axis, but they act only while the limit is
    // enabled above.
    w.SetLimits(0, 0);
}

// A frequency of zero leaves the stiffness at zero, which a Box2D weld treats as a rigid angle, so
// no limit is needed here as it is for the wheel.
void setSpring(b2WeldJoint& w, const FixedJoint2D& j) {
    float stiffness = 0, damping = 0;
    if (j.frequency() > 0)
        b2AngularStiffness(stiffness, damping, j.frequency(), j.dampingRatio(), w.GetBodyA(),
                           w.GetBodyB());
    w.SetStiffness(stiffness);
    w.SetDamping(damping);
}

/// The bodies, anchors and collision flag every joint definition shares.
template <class Def> void setBodies(Def& d, const Joint2D& j, const JointBodies& jb) {
    d.bodyA = jb.a;
    d.bodyB = jb.b;
    d.localAnchorA = jb.localA;
    d.localAnchorB = jb.localB;
    d.collideConnected = j.enableCollision();
}

b2Joint* makeHinge(b2World& world, const HingeJoint2D& j, const JointBodies& jb) {
    b2RevoluteJointDef d;
    setBodies(d, j, jb);
    d.referenceAngle = jb.referenceAngle;
    d.enableLimit = j.useLimits();
    // Box2D requires lower <= upper, so limits given in either order are sorted: min 90 and max
    // -30 become -30 and 90 degrees, then radians.
    d.lowerAngle = std::min(j.limits().min, j.limits().max) * kDegToRad;
    d.upperAngle = std::max(j.limits().min, j.limits().max) * kDegToRad;
    d.enableMotor = j.useMotor();
    d.motorSpeed = j.motor().motorSpeed * kDegToRad;
    d.maxMotorTorque = j.motor().maxMotorTorque;
    return world.CreateJoint(&d);
}

b2Joint* makeWheel(b2World& world, const WheelJoint2D& j, const JointBodies& jb, float angleA) {
    b2WheelJointDef d;
    setBodies(d, j, jb);
    // The suspension angle is taken as a world angle and turned into body A's frame: 90 degrees on
    // a body standing at 30 gives a local axis at 60.
    Vec2 axis = rotate({1, 0}, j.suspension().angle - angleA);
    d.localAxisA = {axis.x, axis.y};
    d.enableMotor = j.useMotor();
    d.motorSpeed = j.motor().motorSpeed * kDegToRad;
    d.maxMotorTorque = j.motor().maxMotorTorque;
    auto* w = static_cast<b2WheelJoint*>(world.CreateJoint(&d));
    setSpring(*w, j);
    return w;
}

b2Joint* makeFixed(b2World& world, const FixedJoint2D& j, const JointBodies& jb) {
    b2WeldJointDef d;
    setBodies(d, j, jb);
    d.referenceAngle = jb.referenceAngle;
    auto* w = static_cast<b2WeldJoint*>(world.CreateJoint(&d));
    setSpring(*w, j);
    return w;
}

} // namespace

// The slot is heap-allocated, so its address stays valid while joints_ grows; the component, the
// pending list and Box2D's user data all hold that address.
void World::addJoint(Joint2D& j) {
    if (j.slot_) return;
    if (!world_) return; // shut down
    auto slot = std::make_unique<JointSlot>();
    JointSlot& js = *slot;
    js.joint = &j;
    joints_.push_back(std::move(slot));
    j.slot_ = &js;
    if (!j.gameObject().getComponent<Rigidbody2D>())
        logWarning(j.gameObject().path() + ": " + std::string(j.typeName()) +
                   ": needs a Rigidbody2D on its object; it waits for one");
    // False from createJoint means a body is still absent, so the joint waits for
    // retryPendingJoints.
    if (!createJoint(js)) pendingJoints_.push_back(&js);
}

// The slot must leave pendingJoints_ before it is freed, or the next retry would follow a dangling
// pointer.
void World::removeJoint(Joint2D& j) {
    JointSlot* js = j.slot_;
    if (!js) return;
    destroyJoint(*js);
    std::erase(pendingJoints_, js);
    j.slot_ = nullptr;
    std::erase_if(joints_, [&](auto& p) { return p.get() == js; });
}

// Makes the joint again from the component's present values. A broken joint stays broken. The
// pending entry is erased first so that a failed attempt cannot list the slot twice.
void World::rebuildJoint(Joint2D& j) {
    JointSlot* js = j.slot_;
    if (!js || js->broken) return;
    destroyJoint(*js);
    std::erase(pendingJoints_, js);
    if (!createJoint(*js)) pendingJoints_.push_back(js);
}

// Box2D does not call SayGoodbye for a joint destroyed explicitly, so the handle is cleared here.
void World::destroyJoint(JointSlot& js) {
    if (js.handle) world_->DestroyJoint(js.handle);
    js.handle = nullptr;
}

// Box2D calls this for joints it removes along with a body. The handle is already dying and must
// only be forgotten, not destroyed again.
void World::SayGoodbye(b2Joint* joint) {
    auto* js = reinterpret_cast<JointSlot*>(joint->GetUserData().pointer);
    if (!js) return;
    js->handle = nullptr; // a body went away; the joint returns with it
    if (!js->broken &&
        std::find(pendingJoints_.begin(), pendingJoints_.end(), js) == pendingJoints_.end())
        pendingJoints_.push_back(js);
}

void World::retryPendingJoints() {
    // Iterating over a swapped-out list lets failed joints be pushed back onto pendingJoints_
    // without disturbing the loop.
    std::swap(retrying_, pendingJoints_);
    pendingJoints_.clear();
    for (JointSlot* js : retrying_) {
        const Joint2D& j = *js->joint;
        if (j.hadConnectedBody_ && !j.connectedBody_) continue; // its body is gone for good
        if (!createJoint(*js)) pendingJoints_.push_back(js);
    }
    retrying_.clear();
}

// Returns true when there is nothing left to wait for: the joint exists, is broken, or cannot be
// made at all. False means a needed body is absent and the caller should queue the slot.
bool World::createJoint(JointSlot& js) {
    Joint2D& j = *js.joint;
    if (js.broken || js.handle) return true;
    auto* own = j.gameObject().getComponent<Rigidbody2D>();
    if (!own || !own->slot_) return false;
    BodySlot& a = *own->slot_;
    Rigidbody2D* conn = j.connectedBody_.get();
    if (!conn && j.hadConnectedBody_) return false; // its body is gone; no world pin instead
    BodySlot* b = conn ? conn->slot_ : nullptr;
    if (conn && !b) return false;
    if (b == &a) {
        logError(j.gameObject().path() + ": " + std::string(j.typeName()) +
                 ": connected to its own body");
        // True keeps this joint off the pending list, where it would log the same error at each
        // retry.
        return true;
    }
    Vec2 anchorWorld = j.transform().transformPoint(j.anchor_).xy();
    Vec2 connectedWorld = anchorWorld;
    // Auto-configuration overwrites the stored connected anchor so that both anchors meet at one
    // world point. Without a connected body the stored value is a world position.
    if (j.autoConfigure_)
        j.connectedAnchor_ =
            b ? conn->transform().inverseTransformPoint(anchorWorld).xy() : anchorWorld;
    else
        connectedWorld =
            b ? conn->transform().transformPoint(j.connectedAnchor_).xy() : j.connectedAnchor_;
    float angleA = a.transform->angle();
    float angleB = b ? b->transform->angle() : 0;
    // The ground body sits unrotated at the origin, so a world point is already local to it. The
    // reference angle makes the present pose the joint's zero: A at 10 and B at 40 degrees give 30
    // degrees, about 0.524 radians.
    JointBodies jb{a.body, b ? b->body : ground(), toB2(toBodyLocal(a, anchorWorld)),
                   toB2(b ? toBodyLocal(*b, connectedWorld) : connectedWorld),
                   (angleB - angleA) * kDegToRad};
    b2Joint* h = nullptr;
    if (auto* hj = dynamic_cast<HingeJoint2D*>(&j))
        h = makeHinge(*world_, *hj, jb);
    else if (auto* wj = dynamic_cast<WheelJoint2D*>(&j))
        h = makeWheel(*world_, *wj, jb, angleA);
    else if (auto* fj = dynamic_cast<FixedJoint2D*>(&j))
        h = makeFixed(*world_, *fj, jb);
    if (!h) return true;
    // SayGoodbye and refreshSprings find the slot through this pointer.
    h->GetUserData().pointer = reinterpret_cast<uintptr_t>(&js);
    js.handle = h;
    // From now on a vanished connected body is told apart from one that was never set, which would
    // pin the joint to the world.
    if (conn) j.hadConnectedBody_ = true;
    return true;
}

// Updates a live joint in place. Without a handle nothing is lost, since createJoint reads the
// same component values later. Anchors, the wheel's axis and the collision flag are not touched
// here; rebuildJoint covers those.
void World::applyJointSettings(Joint2D& j) {
    if (!j.slot_ || !j.slot_->handle) return;
    b2Joint* h = j.slot_->handle;
    if (auto* hj = dynamic_cast<HingeJoint2D*>(&j)) {
        auto* r = static_cast<b2RevoluteJoint*>(h);
        r->EnableLimit(hj->useLimits());
        r->SetLimits(std::min(hj->limits().min, hj->limits().max) * kDegToRad,
                     std::max(hj->limits().min, hj->limits().max) * kDegToRad);
        r->EnableMotor(hj->useMotor());
        r->SetMotorSpeed(hj->motor().motorSpeed * kDegToRad);
        r->SetMaxMotorTorque(hj->motor().maxMotorTorque);
    } else if (auto* wj = dynamic_cast<WheelJoint2D*>(&j)) {
        auto* w = static_cast<b2WheelJoint*>(h);
        w->EnableMotor(wj->useMotor());
        w->SetMotorSpeed(wj->motor().motorSpeed * kDegToRad);
        w->SetMaxMotorTorque(wj->motor().maxMotorTorque);
        setSpring(*w, *wj);
    } else if (auto* fj = dynamic_cast<FixedJoint2D*>(&j)) {
        setSpring(*static_cast<b2WeldJoint*>(h), *fj);
    }
}

// Called by applyMass, because spring stiffness scales with mass: doubling both bodies' masses
// doubles the stiffness needed for the same frequency. Hinges have no spring and are passed over.
void World::refreshSprings(BodySlot& s) {
    for (b2JointEdge* e = s.body->GetJointList(); e; e = e->next) {
        auto* js = reinterpret_cast<JointSlot*>(e->joint->GetUserData().pointer);
        if (!js) continue;
        if (auto* wj = dynamic_cast<WheelJoint2D*>(js->joint))
            setSpring(*static_cast<b2WheelJoint*>(e->joint), *wj);
        else if (auto* fj = dynamic_cast<FixedJoint2D*>(js->joint))
            setSpring(*static_cast<b2WeldJoint*>(e->joint), *fj);
    }
}

} // namespace wr::physics_detail

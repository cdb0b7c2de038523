/*
 * Keeps the settings in fields of the component and, while slot_ leads to a Box2D body, writes
 * them to that body too. Enabling adds the component to the current World; disabling and
 * destruction remove it. Getters of live quantities ask the body first and fall back to the fields
 * or the transform. Angles are degrees on this side and radians in Box2D, so they are converted
 * here. Teleports go through the transform, while moves are left on the slot for the World to
 * carry out.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/detail/World.h"
#include "platform/runtime/GameObject.h"

namespace wr {

using physics_detail::World;

WR_REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::reflect(TypeBuilder<Rigidbody2D>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType_);
    t.field("simulated", &Rigidbody2D::simulated_);
    t.field("mass", &Rigidbody2D::mass_);
    t.field("useAutoMass", &Rigidbody2D::useAutoMass_);
    t.field("gravityScale", &Rigidbody2D::gravityScale_);
    t.field("linearDrag", &Rigidbody2D::linearDrag_);
    t.field("angularDrag", &Rigidbody2D::angularDrag_);
    t.field("constraints", &Rigidbody2D::constraints_);
    t.field("collisionDetection", &Rigidbody2D::collisionDetection_);
    t.field("centerOfMass", &Rigidbody2D::centerOfMass_);
    t.field("velocity", &Rigidbody2D::velocity_);
    t.field("angularVelocity", &Rigidbody2D::angularVelocity_);
}

namespace {
// A null slot and a slot without a body both read as "no body", so callers need a single check.
b2Body* bodyOf(physics_detail::BodySlot* s) {
    return s ? s->body : nullptr;
}
b2Vec2 v2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 v2(b2Vec2 v) {
    return {v.x, v.y};
}
} // namespace

Rigidbody2D::~Rigidbody2D() {
    // removeBody() has to accept repeated calls for one component: onDestroy() reaches it through
    // onDisable(), and this destructor calls it again.
    if (World* w = World::current()) w->removeBody(*this);
}

void Rigidbody2D::onEnable() {
    if (World* w = World::current()) w->addBody(*this);
}
void Rigidbody2D::onDisable() {
    if (World* w = World::current()) w->removeBody(*this);
}
void Rigidbody2D::onDestroy() {
    onDisable();
}

// ---------------------------------------------------------------- settings

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    // Box2D recomputes the mass from the fixtures when the type changes, so the configured mass is
    // applied again after SetType().
    if (b2Body* b = bodyOf(slot_)) {
        b->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody);
        World::current()->applyMass(*slot_);
    }
}

void Rigidbody2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    // Enabling or disabling creates or destroys the body's broad-phase proxies, and disabling also
    // drops its contacts, so the call is made only on a real change.
    if (b2Body* b = bodyOf(slot_); b && b->IsEnabled() != simulated) b->SetEnabled(simulated);
}

float Rigidbody2D::mass() const {
    b2Body* b = bodyOf(slot_);
    // Box2D reports zero mass for static and kinematic bodies; those return the stored value
    // instead.
    return b && b->GetType() == b2_dynamicBody ? b->GetMass() : mass_;
}

void Rigidbody2D::setMass(float kg) {
    mass_ = kg;
    if (slot_) World::current()->applyMass(*slot_);
}

void Rigidbody2D::setUseAutoMass(bool autoMass) {
    useAutoMass_ = autoMass;
    if (slot_) World::current()->applyMass(*slot_);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = bodyOf(slot_)) {
        b->SetGravityScale(scale);
        // The solver skips a sleeping body, which would otherwise hang where it is despite its new
        // gravity.
        b->SetAwake(true);
    }
}

void Rigidbody2D::setCollisionGroup(uint32_t group) {
    if (collisionGroup_ == group) return;
    collisionGroup_ = group;
    if (slot_) World::current()->refilterBody(*slot_);
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (b2Body* b = bodyOf(slot_)) b->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (b2Body* b = bodyOf(slot_)) b->SetAngularDamping(drag);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    if (b2Body* b = bodyOf(slot_)) {
        // SetFixedRotation() resets the mass data when the flag changes, so applyMass() must come
        // after it.
        b->SetFixedRotation(freezeRotation());
        World::current()->applyMass(*slot_);
        World::current()->updateConstraints(*slot_);
    }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    // Only the FreezeRotation bit is touched; the other flags pass through to setConstraints() as
    // they were.
    int c =
        static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    if (freeze) c |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    setConstraints(static_cast<RigidbodyConstraints2D>(c));
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    // The bullet flag extends Box2D's continuous collision to other dynamic bodies; without it a
    // fast dynamic body is swept only against static and kinematic ones.
    if (b2Body* b = bodyOf(slot_)) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vec2 Rigidbody2D::centerOfMass() const {
    if (b2Body* b = bodyOf(slot_)) return v2(b->GetLocalCenter());
    // Without a body there is no automatic centre to read, so an unset one is given as the
    // object's origin.
    return hasCustomCenter() ? centerOfMass_ : Vec2{};
}

void Rigidbody2D::setCenterOfMass(Vec2 local) {
    centerOfMass_ = local;
    if (slot_) World::current()->applyMass(*slot_);
}

void Rigidbody2D::resetCenterOfMass() {
    // hasCustomCenter() looks for NaN in x, so this marks the centre as automatic again.
    setCenterOfMass({NAN, NAN});
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (b2Body* b = bodyOf(slot_)) return v2(b->GetWorldCenter());
    return transform().position().xy() + rotate(centerOfMass(), transform().angle());
}

float Rigidbody2D::inertia() const {
    b2Body* b = bodyOf(slot_);
    if (!b) return 0;
    b2Vec2 c = b->GetLocalCenter();
    // Box2D gives the inertia about the body's origin, so the parallel axis term is taken off.
    // With inertia 20, mass 2 and a centre 3 units from the origin, the result is 20 - 2 * 9 = 2.
    return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

// ---------------------------------------------------------------- state

Vec2 Rigidbody2D::velocity() const {
    b2Body* b = bodyOf(slot_);
    return b ? v2(b->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (b2Body* b = bodyOf(slot_)) b->SetLinearVelocity(v2(v));
}

float Rigidbody2D::angularVelocity() const {
    b2Body* b = bodyOf(slot_);
    return b ? b->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = bodyOf(slot_)) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::position() const {
    b2Body* b = bodyOf(slot_);
    return b ? v2(b->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::setPosition(Vec2 world) {
    // The 2D body has no z, so the object's own is carried over.
    Vec3 p = transform().position();
    transform().setPosition({world.x, world.y, p.z}); // the body follows before the next step
}

float Rigidbody2D::rotation() const {
    b2Body* b = bodyOf(slot_);
    return b ? b->GetAngle() * kRadToDeg : transform().angle();
}

// Teleports through the transform as setPosition() does; moveRotation() is the way to turn during
// the step.
void Rigidbody2D::setRotation(float degrees) {
    transform().setAngle(degrees);
}

void Rigidbody2D::movePosition(Vec2 world) {
    if (!slot_) return;
    // Position and angle have separate flags, so both moves can be pending at once. A second call
    // before the step overwrites the target, and without a slot the request is dropped.
    slot_->moveToPosition = true;
    slot_->moveTarget = world;
    World::current()->queueMove(*slot_);
}

void Rigidbody2D::moveRotation(float degrees) {
    if (!slot_) return;
    slot_->moveToRotation = true;
    slot_->moveAngle = degrees;
    World::current()->queueMove(*slot_);
}

Vec2 Rigidbody2D::getPointVelocity(Vec2 worldPoint) const {
    b2Body* b = bodyOf(slot_);
    // Includes the part that comes from turning about the centre of mass. At velocity (1, 0) and 2
    // rad/s, a point one unit to the right of the centre moves at (1, 2).
    return b ? v2(b->GetLinearVelocityFromWorldPoint(v2(worldPoint))) : velocity_;
}

// ---------------------------------------------------------------- forces

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = bodyOf(slot_);
    if (!b) return;
    // An impulse changes the velocity at once, while a force is summed up and integrated by the
    // step. On a 2 kg body an impulse of 10 adds 5 units/s; a force of 10 over a 0.02 s step adds
    // 0.1. The `true` wakes a sleeping body.
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(v2(force), true);
    else
        b->ApplyForceToCenter(v2(force), true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* b = bodyOf(slot_);
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulse(v2(force), v2(worldPoint), true);
    else
        b->ApplyForce(v2(force), v2(worldPoint), true);
}

void Rigidbody2D::addRelativeForce(Vec2 localForce, ForceMode2D mode) {
    b2Body* b = bodyOf(slot_);
    if (!b) return;
    // Only the direction follows the body; the push still acts at the centre of mass. On a body
    // turned by 90 degrees, (1, 0) becomes (0, 1).
    addForce(v2(b->GetWorldVector(v2(localForce))), mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    b2Body* b = bodyOf(slot_);
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

bool Rigidbody2D::isSleeping() const {
    b2Body* b = bodyOf(slot_);
    // A component without a body counts as not sleeping, so isAwake() returns true for it.
    return b && !b->IsAwake();
}

void Rigidbody2D::wakeUp() {
    if (b2Body* b = bodyOf(slot_)) b->SetAwake(true);
}

void Rigidbody2D::sleep() {
    // Box2D zeroes the velocities and pending forces of a body put to sleep, so wakeUp() does not
    // resume the old motion.
    if (b2Body* b = bodyOf(slot_)) b->SetAwake(false);
}

} // namespace wr

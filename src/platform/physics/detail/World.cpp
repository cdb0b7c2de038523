/*
 * Keeps the Box2D world in step with the physics components. Each registered component points to a
 * heap-allocated slot, and the slot points to the Box2D objects built from it, so those can be
 * destroyed and rebuilt while the slot stays. Colliders attach to the nearest active rigid body at
 * or above their object, or else to a static body made for that object. Building runs in a fixed
 * order: body, fixtures, mass, then joints, because each stage reads the one before. Component
 * slot pointers must be cleared whenever a slot is freed.
 */
#include "platform/physics/detail/World.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/DebugOverlay.h"
#include "platform/physics/detail/Shapes.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"

#include <algorithm>

namespace wr::physics_detail {
namespace {

b2BodyType bodyTypeOf(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

// Group 0 never matches, and a collider on a static body made for its object has no rigid body and
// so no group.
bool sameCollisionGroup(const BodySlot* a, const BodySlot* b) {
    if (!a || !b || !a->rb || !b->rb) return false;
    const uint32_t group = a->rb->collisionGroup();
    return group != 0 && group == b->rb->collisionGroup();
}

// Frees the slot, so pointers to it held elsewhere must be dropped first or not used afterwards.
template <class T> void eraseSlot(std::vector<std::unique_ptr<T>>& v, const T* slot) {
    std::erase_if(v, [&](const std::unique_ptr<T>& p) { return p.get() == slot; });
}

} // namespace

World::World(Engine& engine) : engine_(engine), settings_(loadSettings(engine.resources())) {
    makeWorld();
    overlay_ = std::make_unique<DebugOverlay>(*this);
    ProcessState::current<World>() = this;
}

World::~World() {
    clearAll();
    if (ProcessState::current<World>() == this) ProcessState::current<World>() = nullptr;
}

World* World::current() {
    return ProcessState::current<World>();
}

// A new b2World knows no listeners or filter, so they are set each time. The old ground body died
// with the old world and must be made again.
void World::makeWorld() {
    world_ = std::make_unique<b2World>(toB2(settings_.gravity));
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
    ground_ = nullptr;
}

// A default b2BodyDef describes a static body at the origin. It has no slot, so it stays out of
// bodies_ and everything computed from that list.
b2Body* World::ground() {
    if (!ground_) {
        b2BodyDef d;
        ground_ = world_->CreateBody(&d);
    }
    return ground_;
}

// Undoes only the body's position and rotation, not its scale, since Box2D bodies have none. With
// the body at (10, 0) turned 90 degrees, the world point (10, 2) becomes (2, 0).
Vec2 World::toBodyLocal(const BodySlot& s, Vec2 world) const {
    return rotate(world - s.transform->position().xy(), -s.transform->angle());
}

// ---------------------------------------------------------------- bodies

void World::createBody(BodySlot& s) {
    // Without a rigid body the definition keeps Box2D's default type, static.
    b2BodyDef d;
    if (Rigidbody2D* rb = s.rb) {
        d.type = bodyTypeOf(rb->bodyType_);
        d.linearVelocity = toB2(rb->velocity_);
        d.angularVelocity = rb->angularVelocity_ * kDegToRad;
        d.linearDamping = rb->linearDrag_;
        d.angularDamping = rb->angularDrag_;
        d.gravityScale = rb->gravityScale_;
        d.bullet = rb->collisionDetection_ == CollisionDetectionMode2D::Continuous;
        d.fixedRotation = rb->freezeRotation();
        d.enabled = rb->simulated_;
    }
    Vec3 p = s.transform->position();
    s.z = p.z;
    d.position = {p.x, p.y};
    d.angle = s.transform->angle() * kDegToRad;
    // Box2D hands this address back later. It stays valid while bodies_ grows because the vector
    // holds pointers to slots, not the slots themselves.
    d.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    s.body = world_->CreateBody(&d);
    s.version = s.transform->version();
    s.frozenAt = {p.x, p.y};
}

// Leaves the slot alive without a body. The work lists hold raw slot pointers, so the slot leaves
// them first.
void World::destroyBody(BodySlot& s) {
    std::erase(constrained_, &s);
    std::erase(moving_, &s);
    if (s.body) world_->DestroyBody(s.body); // its joints say goodbye and wait for a new body
    s.body = nullptr;
}

void World::addBody(Rigidbody2D& rb) {
    if (rb.slot_) return;
    if (!world_) return; // shut down
    auto slot = std::make_unique<BodySlot>();
    BodySlot& s = *slot;
    s.object = &rb.gameObject();
    s.transform = &rb.transform();
    s.rb = &rb;
    bodies_.push_back(std::move(slot));
    // Must be set before claimColliders: bodyFor only accepts rigid bodies that have a slot, so
    // without it no collider would be claimed.
    rb.slot_ = &s;
    createBody(s);
    claimColliders(s);
    applyMass(s);
    updateConstraints(s);
    retryPendingJoints();
}

void World::removeBody(Rigidbody2D& rb) {
    BodySlot* s = rb.slot_;
    if (!s) return;
    if (s->body) {
        // Saved in the component so that a body added again later starts with the same motion.
        rb.velocity_ = fromB2(s->body->GetLinearVelocity());
        rb.angularVelocity_ = s->body->GetAngularVelocity() * kRadToDeg;
    }
    // A copy, because detach removes entries from s->colliders during the loop.
    std::vector<ColliderSlot*> riders = s->colliders;
    for (ColliderSlot* cs : riders)
        detach(*cs);
    destroyBody(*s);
    // Cleared before the colliders look for a new home, so that bodyFor passes over this body and
    // continues up the parents.
    rb.slot_ = nullptr;
    eraseSlot(bodies_, s);
    // Colliders that stay in play move to the next body up, or to a static body.
    for (ColliderSlot* cs : riders) {
        // Colliders that are leaving play keep their slot but stay unattached; removeCollider
        // copes with a slot that has no body.
        if (!cs->collider->isActiveAndEnabled() || cs->object->destroyRequested()) continue;
        BodySlot* b = bodyFor(*cs->collider);
        attach(*cs, b ? *b : staticBodyFor(*cs->object));
    }
}

// Searches the collider's own object first, then its parents, so the nearest body wins. A
// Rigidbody2D without a slot is skipped.
BodySlot* World::bodyFor(Collider& c) {
    for (GameObject* o = &c.gameObject(); o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->slot_)
                return rb->slot_;
    return nullptr;
}

// Colliders of one object share a static body. bodies_ owns the slot and staticBodies_ only
// indexes it; detach frees both when the last collider leaves.
BodySlot& World::staticBodyFor(GameObject& o) {
    if (auto it = staticBodies_.find(&o); it != staticBodies_.end()) return *it->second;
    auto slot = std::make_unique<BodySlot>();
    BodySlot& s = *slot;
    s.object = &o;
    s.transform = &o.transform();
    bodies_.push_back(std::move(slot));
    staticBodies_[&o] = &s;
    createBody(s);
    return s;
}

void World::claimColliders(BodySlot& s) {
    for (Collider* c : s.object->getComponentsInChildren<Collider>()) {
        ColliderSlot* cs = c->slot_;
        // Children under a nearer rigid body of their own stay with it. The detach below may free
        // the static body a collider was on, but never s, which has a rigid body.
        if (!cs || cs->body == &s || bodyFor(*c) != &s) continue;
        detach(*cs);
        attach(*cs, s);
    }
}

// Box2D gives inertia about the body's origin, so it is moved to the centre of mass, scaled to the
// wanted mass and moved back. With automatic mass 2, centre (1, 0) and inertia 5, the inertia at
// the centre is 5 - 2 = 3. A set mass of 4 doubles it to 6, and 6 + 4 = 10 is stored. Run it after
// any change of fixtures, whose mass it starts from.
void World::applyMass(BodySlot& s) {
    if (!s.rb || !s.body || s.body->GetType() != b2_dynamicBody) return;
    Rigidbody2D& rb = *s.rb;
    s.body->ResetMassData();
    b2MassData md;
    s.body->GetMassData(&md);
    float autoMass = md.mass;
    float inertiaAtCentre = md.I - autoMass * b2Dot(md.center, md.center);
    // The floor matters because Box2D replaces a mass of zero or less with 1 kg.
    float mass = rb.useAutoMass_ ? autoMass : std::max(rb.mass_, 1e-6f);
    if (!rb.useAutoMass_ && autoMass > 0) inertiaAtCentre *= mass / autoMass;
    b2Vec2 centre = rb.hasCustomCenter() ? toB2(rb.centerOfMass_) : md.center;
    md.mass = mass;
    md.center = centre;
    // Without inertia of its own (no colliders left) the body does not turn: Box2D rejects an
    // inertia made of the centre's offset alone.
    md.I = inertiaAtCentre > 0 ? inertiaAtCentre + mass * b2Dot(centre, centre) : 0.0f;
    s.body->SetMassData(&md);
    refreshSprings(s);
}

void World::updateConstraints(BodySlot& s) {
    // Removed first so that a repeated call cannot list the slot twice, and so that lifting the
    // constraint takes it off the list. Frozen rotation needs no entry; Box2D handles it through
    // fixedRotation.
    std::erase(constrained_, &s);
    if (!s.rb || !s.body) return;
    auto c = s.rb->constraints_;
    if (hasFlag(c, RigidbodyConstraints2D::FreezePositionX) ||
        hasFlag(c, RigidbodyConstraints2D::FreezePositionY)) {
        s.frozenAt = fromB2(s.body->GetPosition());
        constrained_.push_back(&s);
    }
}

void World::queueMove(BodySlot& s) {
    if (std::find(moving_.begin(), moving_.end(), &s) == moving_.end()) moving_.push_back(&s);
}

// ---------------------------------------------------------------- colliders

void World::addCollider(Collider& c) {
    if (c.slot_) return;
    if (!world_) return; // shut down
    auto slot = std::make_unique<ColliderSlot>();
    ColliderSlot& cs = *slot;
    cs.collider = &c;
    cs.object = &c.gameObject();
    // A cached copy used for filtering; objectChanged compares it with the object's layer to
    // notice a change.
    cs.layer = cs.object->layer();
    cs.serial = nextSerial_++;
    colliders_.push_back(std::move(slot));
    c.slot_ = &cs;
    BodySlot* b = bodyFor(c);
    attach(cs, b ? *b : staticBodyFor(*cs.object));
}

void World::removeCollider(Collider& c) {
    ColliderSlot* cs = c.slot_;
    if (!cs) return;
    // Detaching comes first because the contact buffer expects the fixtures to be gone when it
    // forgets a slot. The loop then removes this slot from its partners' lists, which would
    // otherwise keep a dangling pointer.
    detach(*cs);
    contacts_.forget(cs);
    for (ColliderSlot* other : cs->ignored)
        std::erase(other->ignored, cs);
    c.slot_ = nullptr;
    eraseSlot(colliders_, cs);
}

// Replaces only the fixtures. The slot survives, and with it the serial and the ignored pairs.
void World::rebuildCollider(Collider& c) {
    ColliderSlot* cs = c.slot_;
    if (!cs || !cs->body) return;
    destroyFixtures(*cs);
    createFixtures(*cs);
    applyMass(*cs->body);
}

void World::attach(ColliderSlot& cs, BodySlot& bs) {
    cs.body = &bs;
    bs.colliders.push_back(&cs);
    createFixtures(cs);
    applyMass(bs);
}

// May free the body slot: a static body goes with its last collider, so callers must not use it
// afterwards. A rigid body stays, with its mass worked out again.
void World::detach(ColliderSlot& cs) {
    BodySlot* bs = cs.body;
    if (!bs) return;
    destroyFixtures(cs);
    std::erase(bs->colliders, &cs);
    cs.body = nullptr;
    if (bs->rb) {
        applyMass(*bs);
    } else if (bs->colliders.empty()) {
        staticBodies_.erase(bs->object);
        destroyBody(*bs);
        eraseSlot(bodies_, bs);
    }
}

void World::createFixtures(ColliderSlot& cs) {
    BodySlot& bs = *cs.body;
    Collider& c = *cs.collider;
    const Transform& t = c.transform();
    Vec3 sc = t.lossyScale();
    // Points go from the collider's local frame to the world and then into the body's frame, so a
    // child's offset, rotation and scale end up in the shape. A circle cannot stretch, so its
    // radius takes the larger scale: with scale (2, -3), radius 0.5 becomes 1.5.
    ShapeCollector shapes(
        [&](Vec2 local) {
            return toBodyLocal(bs, t.transformPoint({local.x, local.y, 0}).xy());
        },
        std::max(std::fabs(sc.x), std::fabs(sc.y)));
    c.buildShape(shapes);
    if (!shapes.problem.empty())
        logWarning(cs.object->path() + ": " + std::string(c.typeName()) + ": " + shapes.problem);
    b2FixtureDef fd;
    fd.density = std::max(c.density_, 0.0f) * c.densityScale();
    fd.friction = std::max(c.friction_, 0.0f);
    fd.restitution = std::max(c.bounciness_, 0.0f);
    fd.isSensor = c.isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&cs);
    // CreateFixture clones the shape, so the local shapes and chains may go out of scope
    // afterwards.
    auto add = [&](const b2Shape& shape) {
        fd.shape = &shape;
        cs.fixtures.push_back(bs.body->CreateFixture(&fd));
    };
    for (auto& s : shapes.circles)
        add(s);
    for (auto& s : shapes.polygons)
        add(s);
    for (auto& ch : shapes.chains) {
        b2ChainShape chain;
        chain.CreateChain(ch.vertices.data(), static_cast<int32>(ch.vertices.size()), ch.prev,
                          ch.next);
        add(chain);
    }
}

void World::destroyFixtures(ColliderSlot& cs) {
    // With no Box2D body left, its fixtures are already freed and only the list needs clearing.
    if (cs.body && cs.body->body)
        for (b2Fixture* f : cs.fixtures)
            cs.body->body->DestroyFixture(f);
    cs.fixtures.clear();
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderSlot* sa = slotOf(a);
    const ColliderSlot* sb = slotOf(b);
    if (!settings_.matrix.collides(sa->layer, sb->layer)) return false;
    if (sameCollisionGroup(sa->body, sb->body)) return false;
    // Looking in one list is enough because ignorePair enters both colliders in each other's.
    return sa->ignored.empty() ||
           std::find(sa->ignored.begin(), sa->ignored.end(), sb) == sa->ignored.end();
}

void World::refilterBody(BodySlot& s) {
    for (ColliderSlot* cs : s.colliders)
        for (b2Fixture* f : cs->fixtures)
            f->Refilter();
}

void World::ignorePair(ColliderSlot& a, ColliderSlot& b, bool ignore) {
    if (&a == &b) return;
    bool present = std::find(a.ignored.begin(), a.ignored.end(), &b) != a.ignored.end();
    if (present == ignore) return;
    if (ignore) {
        a.ignored.push_back(&b);
        b.ignored.push_back(&a);
    } else {
        std::erase(a.ignored, &b);
        std::erase(b.ignored, &a);
    }
    // Any contact of the pair involves a fixture of a, so refiltering b's fixtures as well would
    // add nothing.
    for (b2Fixture* f : a.fixtures)
        f->Refilter();
}

// Box2D calls this for fixtures destroyed along with their body, not for DestroyFixture, so the
// loop in destroyFixtures does not lose entries under itself.
void World::SayGoodbye(b2Fixture* fixture) {
    if (ColliderSlot* cs = slotOf(fixture)) std::erase(cs->fixtures, fixture);
}

void World::refilterLayers(int a, int b) {
    for (auto& cs : colliders_)
        if (cs->layer == a || cs->layer == b)
            for (b2Fixture* f : cs->fixtures)
                f->Refilter();
}

// ---------------------------------------------------------------- engine hooks

void World::objectChanged(GameObject& o) {
    for (auto& comp : o.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->slot_ || c->slot_->layer == o.layer()) continue;
        c->slot_->layer = o.layer(); // contacts the matrix now forbids end in the next step
        for (b2Fixture* f : c->slot_->fixtures)
            f->Refilter();
    }
}

void World::objectDestroyed(GameObject& o) {
    // Components leave in their own moments; this catches any that never got them.
    for (auto& comp : o.components()) {
        if (auto* j = dynamic_cast<Joint2D*>(comp.get())) removeJoint(*j);
        if (auto* c = dynamic_cast<Collider*>(comp.get())) removeCollider(*c);
    }
    // Bodies go last: this object's own colliders have already left, so removeBody does not move
    // them to another body. Colliders on children can still be moved.
    for (auto& comp : o.components())
        if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get())) removeBody(*rb);
}

// Clears the components' slot pointers before freeing the slots, so later remove calls on them
// return at once. With world_ empty, addBody and addCollider do nothing. A second call finds empty
// lists, as when the destructor follows a shutdown.
void World::clearAll() {
    contacts_.clear();
    for (auto& s : bodies_)
        if (s->rb) s->rb->slot_ = nullptr;
    for (auto& c : colliders_)
        c->collider->slot_ = nullptr;
    for (auto& j : joints_)
        j->joint->slot_ = nullptr;
    bodies_.clear();
    colliders_.clear();
    joints_.clear();
    staticBodies_.clear();
    constrained_.clear();
    moving_.clear();
    pendingJoints_.clear();
    broken_.clear();
    world_.reset();
    ground_ = nullptr;
}

// Swaps the Box2D world while keeping the slots. Positions are read back from the transforms, but
// velocities exist only in the old bodies and must be saved before it goes.
void World::freshWorld() {
    for (auto& s : bodies_)
        if (s->rb && s->body) {
            s->rb->velocity_ = fromB2(s->body->GetLinearVelocity());
            s->rb->angularVelocity_ = s->body->GetAngularVelocity() * kRadToDeg;
        }
    contacts_.clear();
    // These pointers lead into the old world and would dangle after the reset; createFixtures also
    // appends to the list, so it has to start empty.
    for (auto& c : colliders_)
        c->fixtures.clear();
    for (auto& j : joints_)
        j->handle = nullptr;
    pendingJoints_.clear();
    world_.reset(); // frees every Box2D object without callbacks
    makeWorld();
    for (auto& s : bodies_)
        createBody(*s);
    for (auto& c : colliders_)
        if (c->body) createFixtures(*c);
    // Waits until the fixtures exist, since automatic mass and centre come from them.
    for (auto& s : bodies_) {
        applyMass(*s);
        updateConstraints(*s);
    }
    // Joints come last because they connect finished bodies; one that cannot be built yet waits in
    // pendingJoints_.
    for (auto& j : joints_)
        if (!createJoint(*j)) pendingJoints_.push_back(j.get());
}

} // namespace wr::physics_detail

/*
 * Turns Box2D's contact callbacks into reports per collider pair. BeginContact() and EndContact()
 * only update pairs and queue events; component handlers run from dispatch(), once the step is
 * over. Pairs sit in pairs_ and are referred to by index, since the vector may grow: active_ lists
 * the indices in use and free_ those to reuse. Unless clear() drops everything, an index is given
 * back only after the pair's queued end has been handled.
 */
#include "platform/physics/detail/Contacts.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/GameObject.h"

#include <algorithm>

namespace wr::physics_detail {
namespace {

// Calls `fn` on every enabled component of the collider's object and, when the collider sits
// on a child of its body's object, of the body's object too.
template <class Fn> void forEachReceiver(Collider& self, Fn fn) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    for (GameObject* o : targets) {
        if (!o || !o->activeInHierarchy()) continue;
        auto& comps = o->components();
        size_t n = comps.size(); // components added by a handler do not hear this report
        // Indexing with a fresh size check copes with handlers that add or remove components,
        // which could invalidate an iterator.
        for (size_t i = 0; i < n && i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->isActiveAndEnabled()) fn(*c);
        }
    }
}

void sendCollision(int kind, Collider& self, const Collision& col) {
    forEachReceiver(self, [&](Component& c) {
        if (kind == 0)
            c.onCollisionBegin(col);
        else if (kind == 1)
            c.onCollisionContinue(col);
        else
            c.onCollisionEnd(col);
    });
}

void sendTrigger(int kind, Collider& self, Collider& other) {
    forEachReceiver(self, [&](Component& c) {
        if (kind == 0)
            c.onTriggerBegin(other);
        else if (kind == 1)
            c.onTriggerContinue(other);
        else
            c.onTriggerEnd(other);
    });
}

// Builds the report as `self` sees it: collider, gameObject and rigidbody describe the other side,
// and otherCollider is `self`. The stored point normals run from a to b, so each is replaced by
// the one facing `self`.
Collision reportFor(Collider& self, Collider& other, Vec2 relVel, Vec2 normalTowardsSelf,
                    const ContactPoint2D* points, int count) {
    Collision col;
    col.collider = &other;
    col.otherCollider = &self;
    col.gameObject = &other.gameObject();
    col.rigidbody = other.attachedRigidbody();
    col.relativeVelocity = relVel;
    col.contactCount = count;
    for (int i = 0; i < count; ++i) {
        col.contacts[static_cast<size_t>(i)] = points[i];
        col.contacts[static_cast<size_t>(i)].normal = normalTowardsSelf;
    }
    return col;
}

} // namespace

int ContactBuffer::find(const ColliderSlot* a, const ColliderSlot* b) const {
    for (int i : active_) {
        const Pair& p = pairs_[static_cast<size_t>(i)];
        // The same two colliders can arrive with their fixtures in either order, so both orders
        // must match.
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return i;
    }
    return -1;
}

bool ContactBuffer::touching(const ColliderSlot* a, const ColliderSlot* b) const {
    int i = find(a, b);
    return i >= 0 && !pairs_[static_cast<size_t>(i)].touching.empty();
}

void ContactBuffer::capture(Pair& p, b2Contact* c, bool takeVelocity) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    // The contact that opened the pair fixed which side is a. A later contact may have its
    // fixtures the other way round; swapping them and negating the normal keeps the direction from
    // a to b.
    bool flipped = World::slotOf(fa) != p.a;
    if (flipped) std::swap(fa, fb);
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    p.pointCount = 0;
    // Sensor contacts have no manifold points, so their velocity is taken at the centre of mass of
    // a's body.
    b2Vec2 at = ba->GetWorldCenter();
    if (!p.sensor) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        int n = c->GetManifold()->pointCount;
        b2Vec2 normal = flipped ? -wm.normal : wm.normal;
        p.normal = World::fromB2(normal);
        for (int i = 0; i < n && i < 2; ++i)
            p.points[i] = {World::fromB2(wm.points[i]), p.normal, wm.separations[i]};
        p.pointCount = std::min(n, 2);
        if (n > 0) at = wm.points[0];
    }
    // With a moving at (3, 0) and b at (1, 0), neither turning, this gives (2, 0).
    if (takeVelocity)
        p.relativeVelocity = World::fromB2(ba->GetLinearVelocityFromWorldPoint(at) -
                                           bb->GetLinearVelocityFromWorldPoint(at));
}

int ContactBuffer::newPair(b2Contact* c, const ColliderSlot* a, const ColliderSlot* b) {
    int index;
    if (!free_.empty()) {
        // A reused entry still holds data of its former pair, so the state is set afresh below
        // instead of relying on Pair's defaults.
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<int>(pairs_.size());
        pairs_.emplace_back();
    }
    Pair& p = pairs_[static_cast<size_t>(index)];
    p.a = a;
    p.b = b;
    // The Refs let deliver() notice a collider destroyed before dispatch, which the slot pointers
    // cannot show.
    p.ca.reset(a->collider);
    p.cb.reset(b->collider);
    p.touching.clear();
    p.touching.push_back(c);
    p.sensor = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    p.endQueued = false;
    p.begun = currentStep;
    // Taken now because the solver goes on to change the velocities; by dispatch the approach
    // speed would be lost.
    capture(p, c, true);
    active_.push_back(index);
    return index;
}

void ContactBuffer::BeginContact(b2Contact* c) {
    const ColliderSlot* a = World::slotOf(c->GetFixtureA());
    const ColliderSlot* b = World::slotOf(c->GetFixtureB());
    if (int i = find(a, b); i >= 0) {
        pairs_[static_cast<size_t>(i)].touching.push_back(c); // another edge of the same pair
        return;
    }
    events_.push_back({Kind::Begin, newPair(c, a, b)});
}

void ContactBuffer::EndContact(b2Contact* c) {
    int i = find(World::slotOf(c->GetFixtureA()), World::slotOf(c->GetFixtureB()));
    if (i < 0) return;
    Pair& p = pairs_[static_cast<size_t>(i)];
    std::erase(p.touching, c);
    // The end is decided at dispatch: another edge may begin touching later in this step.
    if (p.touching.empty() && !p.endQueued) {
        // At most one end is queued per pair, even if it parts, meets and parts again before
        // dispatch.
        p.endQueued = true;
        events_.push_back({Kind::End, i});
    }
}

void ContactBuffer::forget(const ColliderSlot* slot) {
    for (int i : active_) {
        Pair& p = pairs_[static_cast<size_t>(i)];
        if (p.a != slot && p.b != slot) continue;
        // With no contacts left, dispatch() will not cancel the end. The Refs stay set, so it is
        // still reported if both colliders exist by then.
        p.touching.clear();
        if (p.a == slot) p.a = nullptr; // a new slot at the same address is another collider
        if (p.b == slot) p.b = nullptr;
        if (!p.endQueued) {
            p.endQueued = true;
            events_.push_back({Kind::End, i});
        }
    }
}

void ContactBuffer::release(int index) {
    Pair& p = pairs_[static_cast<size_t>(index)];
    std::erase(active_, index);
    p.ca.reset();
    p.cb.reset();
    p.a = p.b = nullptr;
    // From here newPair() may hand the index out again, so no queued event may still refer to it.
    free_.push_back(index);
}

void ContactBuffer::clear() {
    pairs_.clear();
    free_.clear();
    active_.clear();
    events_.clear();
    dispatching_.clear();
}

void ContactBuffer::deliver(Kind kind, Pair& p) {
    Collider* a = p.ca.get();
    Collider* b = p.cb.get();
    if (!a || !b) return; // one side was destroyed: nobody left to tell about the other
    int k = static_cast<int>(kind);
    Vec2 rel = p.relativeVelocity;
    if (p.sensor) {
        sendTrigger(k, *a, *b);
        // The first handler may have destroyed either collider, so both are checked again before
        // the other side is told.
        if (p.ca.get() && p.cb.get()) sendTrigger(k, *b, *a);
        return;
    }
    int count = kind == Kind::End ? 0 : p.pointCount;
    ContactPoint2D pts[2] = {p.points[0], p.points[1]};
    Vec2 n = p.normal;
    // The normal runs from a to b, so a gets it negated. For a ball a resting on a floor b it is
    // (0, -1), and the ball is told (0, 1). Both reports are built before either is sent, so a's
    // handlers cannot alter what b hears.
    Collision forA = reportFor(*a, *b, rel, -n, pts, count);
    Collision forB = reportFor(*b, *a, -rel, n, pts, count);
    sendCollision(k, *a, forA);
    if (p.ca.get() && p.cb.get()) sendCollision(k, *b, forB);
}

void ContactBuffer::dispatch(long step) {
    // Events queued while handlers run, through forget() for instance, land in events_ and wait
    // for the next dispatch; the loop walks a list that does not change.
    std::swap(events_, dispatching_);
    events_.clear();
    for (const Event& e : dispatching_) {
        Pair& p = pairs_[static_cast<size_t>(e.pair)];
        if (e.kind == Kind::Begin) {
            deliver(Kind::Begin, p);
            continue;
        }
        // When a ball rolls from one chain edge to the next, its contact count may go 1, 0, 1
        // within a step. The pair is touching again, so no end is reported, and clearing the flag
        // lets a later one be queued.
        if (!pairs_[static_cast<size_t>(e.pair)].touching.empty()) {
            pairs_[static_cast<size_t>(e.pair)].endQueued = false; // touched again in time
            continue;
        }
        deliver(Kind::End, pairs_[static_cast<size_t>(e.pair)]);
        release(e.pair);
    }
    dispatching_.clear();
    scratch_.assign(active_.begin(), active_.end());
    for (int i : scratch_) {
        Pair& p = pairs_[static_cast<size_t>(i)];
        // A pair begun in this step has just had its begin, and one with an end queued hears that
        // at the next dispatch. `step` must equal the currentStep its contacts were recorded
        // under, or new pairs would get both begin and continue.
        if (p.touching.empty() || p.begun == step || p.endQueued) continue;
        b2Contact* c = p.touching.front();
        if (!c->GetFixtureA()->GetBody()->IsAwake() && !c->GetFixtureB()->GetBody()->IsAwake())
            continue; // resting bodies asleep: no news
        // Refreshes points and velocity so a continue carries present values; the first touching
        // contact speaks for the whole pair.
        capture(p, c, true);
        deliver(Kind::Continue, pairs_[static_cast<size_t>(i)]);
    }
}

} // namespace wr::physics_detail

/*
 * Answers ray, circle-cast and overlap queries against the current Box2D world and changes its
 * gravity and collision filtering. Circle queries first gather candidate fixtures by bounding box,
 * then filter them by layer and trigger setting, and then test each child shape exactly. Ray hits
 * are filtered inside the Box2D callback instead. Results are reduced to one entry per collider
 * and ordered by distance or serial, so the order of Box2D's reports does not matter. With no
 * world, queries come back empty and settings read as defaults.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/Collider.h"
#include "platform/physics/detail/World.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace wr {

using physics_detail::ColliderSlot;
using physics_detail::World;

namespace {

constexpr float kLongestQuery = 10000; // "infinite" casts stop here (units)

b2Vec2 v2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 v2(b2Vec2 v) {
    return {v.x, v.y};
}

// Collects each fixture the AABB query reports once.
struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        // A chain fixture has a broad-phase entry for each child edge, so one query can report the
        // same fixture several times.
        if (std::find(found.begin(), found.end(), f) == found.end()) found.push_back(f);
        return true;
    }
};

// Rejects fixtures without a slot, so callers can dereference slotOf(f) once this returns true.
bool passes(const b2Fixture* f, LayerMask mask, bool hitTriggers) {
    const ColliderSlot* cs = World::slotOf(f);
    return cs && mask.contains(cs->layer) && (hitTriggers || !f->IsSensor());
}

RaycastHit2D hitOf(const ColliderSlot& cs) {
    RaycastHit2D h;
    h.collider = cs.collider;
    h.rigidbody = cs.body ? cs.body->rb : nullptr;
    return h;
}

// Keeps the nearest hit per collider, then sorts nearest first (older colliders first on ties).
void keepNearest(std::vector<std::pair<const ColliderSlot*, RaycastHit2D>>& hits,
                 const ColliderSlot* cs, const RaycastHit2D& h) {
    for (auto& [slot, old] : hits)
        if (slot == cs) {
            // On equal distances the hit found first stays.
            if (h.distance < old.distance) old = h;
            return;
        }
    hits.emplace_back(cs, h);
}

std::vector<RaycastHit2D> sorted(std::vector<std::pair<const ColliderSlot*, RaycastHit2D>>& hits) {
    // std::sort is not stable, so the serial decides ties and keeps the order repeatable.
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) {
        return a.second.distance < b.second.distance ||
               (a.second.distance == b.second.distance && a.first->serial < b.first->serial);
    });
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    for (auto& [slot, h] : hits)
        out.push_back(h);
    return out;
}

struct RayCollector : b2RayCastCallback {
    LayerMask mask;
    bool hitTriggers;
    bool all;
    Vec2 origin;
    float length;
    std::vector<std::pair<const ColliderSlot*, RaycastHit2D>> hits;
    // The return value steers Box2D: -1 ignores the fixture, 1 continues with the full ray, and a
    // fraction clips the ray there.
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        if (!passes(f, mask, hitTriggers)) return -1; // look through it
        const ColliderSlot* cs = World::slotOf(f);
        RaycastHit2D h = hitOf(*cs);
        h.point = v2(p);
        h.normal = v2(n);
        h.centroid = h.point;
        h.fraction = fraction;
        h.distance = fraction * length;
        // After clipping, a later hit cannot be farther than the last, so the old one can go. On a
        // ray of length 10, a hit at 0.6 is replaced by one at 0.3, giving distance 3.
        if (!all) hits.clear();
        keepNearest(hits, cs, h);
        return all ? 1.0f : fraction;
    }
};

std::vector<RaycastHit2D> castRay(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                  bool all) {
    World* w = World::current();
    Vec2 dir = direction.normalized();
    if (!w || dir.sqrLength() == 0) return {};
    // Non-finite distances become 10000 and larger finite ones are cut to it, so 25000 also gives
    // 10000.
    float length = std::min(std::isfinite(distance) ? distance : kLongestQuery, kLongestQuery);
    // Box2D needs a ray with some length; zero and negative distances therefore find nothing.
    if (!(length > 0)) return {};
    RayCollector rc;
    rc.mask = mask;
    rc.hitTriggers = w->queriesHitTriggers;
    rc.all = all;
    rc.origin = origin;
    rc.length = length;
    w->b2().RayCast(&rc, v2(origin), v2(origin + dir * length));
    return sorted(rc.hits);
}

} // namespace

Vec2 Physics2D::gravity() {
    World* w = World::current();
    return w ? v2(w->b2().GetGravity()) : Vec2{0, -9.81f};
}

void Physics2D::setGravity(Vec2 g) {
    if (World* w = World::current()) w->b2().SetGravity(v2(g));
}

bool Physics2D::queriesHitTriggers() {
    World* w = World::current();
    return !w || w->queriesHitTriggers;
}

void Physics2D::setQueriesHitTriggers(bool hit) {
    if (World* w = World::current()) w->queriesHitTriggers = hit;
}

void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
    World* w = World::current();
    if (!w || a < 0 || a > 31 || b < 0 || b > 31) return;
    // The matrix stores "collides", the opposite of ignore. Leaving early when nothing changes
    // avoids a needless refilter.
    if (w->matrix().collides(a, b) == !ignore) return;
    // Must come before refilterLayers, so existing contacts are judged by the new rule.
    w->matrix().set(a, b, !ignore);
    w->refilterLayers(a, b);
}

bool Physics2D::getIgnoreLayerCollision(int a, int b) {
    World* w = World::current();
    return w && !w->matrix().collides(a, b);
}

void Physics2D::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    World* w = World::current();
    // The pair is recorded on slots, so the call does nothing unless both colliders have one.
    if (w && a.slot_ && b.slot_) w->ignorePair(*a.slot_, *b.slot_, ignore);
}

bool Physics2D::getIgnoreCollision(const Collider& a, const Collider& b) {
    if (!a.slot_ || !b.slot_) return false;
    auto& list = a.slot_->ignored;
    return std::find(list.begin(), list.end(), b.slot_) != list.end();
}

LayerMask Physics2D::getLayerCollisionMask(int layer) {
    World* w = World::current();
    return w ? LayerMask(w->matrix().row(layer)) : LayerMask::everything();
}

std::vector<RaycastHit2D> Physics2D::circleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance, LayerMask mask) {
    World* w = World::current();
    if (!w || !(radius > 0)) return {};
    Vec2 dir = direction.normalized();
    // Unlike a ray, a cast of length zero is allowed and still finds what the circle overlaps at
    // its origin.
    float length = std::isfinite(distance) ? std::max(distance, 0.0f) : kLongestQuery;
    length = std::min(length, kLongestQuery);
    Vec2 end = origin + dir * length;
    b2AABB box;
    // The box encloses the whole sweep: radius 1 from (0, 0) along x for 5 units gives (-1, -1) to
    // (6, 1). It only picks candidates, so corners may bring in fixtures the circle misses.
    box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
    box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
    AabbCollector q;
    w->b2().QueryAABB(&q, box);

    b2CircleShape circle;
    circle.m_radius = radius;
    b2ShapeCastInput in;
    // Proxy B is the moving circle and proxy A the resting child shape, so the translation belongs
    // to B.
    in.proxyB.Set(&circle, 0);
    in.transformB.Set(v2(origin), 0);
    in.translationB = v2(dir * length);
    std::vector<std::pair<const ColliderSlot*, RaycastHit2D>> hits;
    for (b2Fixture* f : q.found) {
        if (!passes(f, mask, w->queriesHitTriggers)) continue;
        in.transformA = f->GetBody()->GetTransform();
        const ColliderSlot* cs = World::slotOf(f);
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            RaycastHit2D h = hitOf(*cs);
            // b2ShapeCast reports no hit for shapes that overlap at the start, so they are caught
            // here. Distance and fraction keep their default 0, which sorts them first.
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, in.transformB, in.transformA)) {
                h.point = origin; // starts inside: a hit at distance 0, facing back
                h.normal = -dir;
                h.centroid = origin;
                keepNearest(hits, cs, h);
                continue;
            }
            in.proxyA.Set(f->GetShape(), child);
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) continue;
            h.fraction = out.lambda;
            // Lambda is the fraction of the sweep covered: 0.25 of length 8 puts the circle's
            // centre 2 units along.
            h.distance = out.lambda * length;
            h.point = v2(out.point);
            h.normal = v2(out.normal).normalized();
            h.centroid = origin + dir * h.distance;
            keepNearest(hits, cs, h);
        }
    }
    return sorted(hits);
}

RaycastHit2D Physics2D::circleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   LayerMask mask) {
    auto all = circleCastAll(origin, radius, direction, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    auto hits = castRay(origin, direction, distance, mask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask mask) {
    return castRay(origin, direction, distance, mask, true);
}

std::vector<Collider*> Physics2D::overlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    World* w = World::current();
    // Written as a negated comparison so that a NaN radius is rejected too.
    if (!w || !(radius > 0)) return {};
    b2AABB box;
    box.lowerBound = {centre.x - radius, centre.y - radius};
    box.upperBound = {centre.x + radius, centre.y + radius};
    AabbCollector q;
    w->b2().QueryAABB(&q, box);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(v2(centre), 0);
    std::vector<const ColliderSlot*> slots;
    for (b2Fixture* f : q.found) {
        const ColliderSlot* cs = World::slotOf(f);
        // A collider may own several fixtures; once one has matched, the rest are skipped.
        if (!passes(f, mask, w->queriesHitTriggers) ||
            std::find(slots.begin(), slots.end(), cs) != slots.end())
            continue;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform())) {
                slots.push_back(cs);
                // One overlapping child is enough, and stopping here keeps the collider from being
                // listed twice.
                break;
            }
    }
    // Sorting by serial puts older colliders first, which is what overlapCircle relies on when it
    // takes the front entry.
    std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    std::vector<Collider*> out;
    for (auto* cs : slots)
        out.push_back(cs->collider);
    return out;
}

Collider* Physics2D::overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    auto all = overlapCircleAll(centre, radius, mask);
    return all.empty() ? nullptr : all.front();
}

} // namespace wr

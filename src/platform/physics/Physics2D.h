#pragma once
// World-wide physics settings and queries of the current engine's physics world.
// Queries see the bodies as of the last physics step.
#include "platform/physics/PhysicsTypes.h"

#include <vector>

namespace wr {

class Physics2D {
  public:
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    static Vec2 gravity();
    static void setGravity(Vec2 g);
    /// Whether queries report trigger colliders (true by default).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    /// Makes layers `a` and `b` stop (or start again) colliding; existing contacts end.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
    /// Makes two colliders stop (or start again) touching each other, whatever their layers;
    /// forgotten when either collider leaves the world (disabled, deactivated, destroyed).
    static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider& a, const Collider& b);
    /// Layers that collide with `layer`.
    static LayerMask getLayerCollisionMask(int layer);

    /// Every collider a circle of `radius` meets when moved from `origin` along `direction`
    /// for `distance` units, nearest first (colliders it starts inside come first, at 0).
    static std::vector<RaycastHit2D> circleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance = kInfinity,
                                                   LayerMask mask = kDefaultRaycastLayers);
    /// The nearest hit of the same cast (empty hit when none).
    static RaycastHit2D circleCast(Vec2 origin, float radius, Vec2 direction,
                                   float distance = kInfinity,
                                   LayerMask mask = kDefaultRaycastLayers);
    /// The nearest collider a ray meets (empty hit when none). Colliders around the origin are
    /// not reported.
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                LayerMask mask = kDefaultRaycastLayers);
    /// Every collider a ray meets, nearest first.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                                float distance = kInfinity,
                                                LayerMask mask = kDefaultRaycastLayers);
    /// One collider overlapping the circle (the oldest), or nullptr.
    static Collider* overlapCircle(Vec2 centre, float radius,
                                   LayerMask mask = kDefaultRaycastLayers);
    /// Every collider overlapping the circle, oldest first.
    static std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius,
                                                   LayerMask mask = kDefaultRaycastLayers);
};

} // namespace wr

#pragma once
// Colliders for vehicle parts that start as pictures only: the convex outline of the part's
// sprite, in the part's own units.
#include "platform/runtime/Math.h"

#include <vector>

namespace wr {

class GameObject;
class PolygonCollider2D;

/// Convex hull of `points` (counter-clockwise); fewer than 3 distinct points give an empty list.
std::vector<Vec2> convexHull(std::vector<Vec2> points);
/// The convex outline of the object's sprite (flips applied); empty without a sprite.
std::vector<Vec2> spriteOutline(const GameObject& part);
/// Adds a polygon collider shaped like the part's sprite (a unit square without one).
PolygonCollider2D& givePartOutline(GameObject& part);

} // namespace wr

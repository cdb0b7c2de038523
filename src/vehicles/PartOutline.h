#pragma once
// Colliders for vehicle parts that start as pictures only: the convex outline of the part's
// sprite, in the part's own units.
#include "platform/runtime/Math.h"

#include <vector>

namespace wr {

class GameObject;
class PolygonCollider2D;

/// A freed part's outline is its picture's, drawn in a little towards its middle: neighbouring
/// panels that touch on the vehicle then start free of each other instead of jammed together.
constexpr float kOutlineScale = 0.9f;

/// Corners of a freed part's collision shape: one convex piece the physics takes whole.
constexpr size_t kPartShapeCorners = 8;

/// Convex hull of `points` (counter-clockwise); fewer than 3 distinct points give an empty list.
std::vector<Vec2> convexHull(std::vector<Vec2> points);
/// The outline of the object's sprite in its own units (flips applied): the largest polygon of
/// the drawing (so a fender keeps its wheel arch), else the convex hull of everything drawn;
/// scaled by kOutlineScale about its middle. Empty without a sprite.
std::vector<Vec2> spriteOutline(const GameObject& part);
/// `hull` (convex, counter-clockwise) cut down to at most `corners` corners by dropping, one at
/// a time, the corner whose removal loses the least area.
std::vector<Vec2> simplifyConvex(std::vector<Vec2> hull, size_t corners);
/// The collision shape of a freed part: the convex hull of its sprite outline with at most
/// kPartShapeCorners corners (one convex piece instead of the outline's many). Empty without a
/// sprite.
std::vector<Vec2> partShape(const GameObject& part);
/// Adds a polygon collider with `shape` (a unit square when it is empty).
PolygonCollider2D& givePartShape(GameObject& part, std::vector<Vec2> shape);

} // namespace wr

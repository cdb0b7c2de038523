#pragma once
// Turning outlines into triangles: polygons (concave too), polylines with mitred joins, circles
// and capsules as point rings.
#include "platform/runtime/Math.h"

#include <vector>

namespace wr::geometry {

/// Signed area (positive for counter-clockwise points).
float signedArea(const std::vector<Vec2>& points);
/// Triangles (3 points each) covering a simple polygon, concave or not; empty when the polygon
/// is degenerate or self-intersecting so that no ear can be cut.
std::vector<Vec2> triangulate(std::vector<Vec2> points);
/// Triangles of a polyline `width` wide with mitred joins; `closed` joins the last point to the
/// first.
std::vector<Vec2> strokeTriangles(const std::vector<Vec2>& points, float width, bool closed);
/// Triangles of a convex outline fanned from `centre` (small, compact triangles rasterise
/// faster than the long slivers of a fan from one corner).
std::vector<Vec2> fanTriangles(const std::vector<Vec2>& outline, Vec2 centre);
/// `segments` points on a circle, counter-clockwise from +x.
std::vector<Vec2> circlePoints(Vec2 centre, float radius, int segments);
/// The outline of a capsule around the segment a-b, counter-clockwise.
std::vector<Vec2> capsulePoints(Vec2 a, Vec2 b, float radius, int segmentsPerCap);

} // namespace wr::geometry

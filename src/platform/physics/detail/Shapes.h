#pragma once
// Shape building: colliders describe their outline in their object's local frame; the sink
// maps it into the body's frame and splits it into shapes Box2D accepts.
#include "platform/runtime/Math.h"

#include <box2d/box2d.h>

#include <functional>
#include <string>
#include <vector>

namespace wr::physics_detail {

/// Receives a collider's outline, already in local units before scale.
struct ShapeSink {
    virtual ~ShapeSink() = default;
    virtual void circle(Vec2 centre, float radius) = 0;
    /// Any simple polygon, either winding.
    virtual void polygon(const std::vector<Vec2>& outline) = 0;
    /// An open line strip; `oneSided`: solid on the left of the point order only.
    virtual void chain(const std::vector<Vec2>& points, bool oneSided) = 0;
};

/// Collects Box2D shapes in body coordinates, mapping each local point through `toBody`.
class ShapeCollector : public ShapeSink {
  public:
    ShapeCollector(std::function<Vec2(Vec2)> toBody, float radiusScale)
        : toBody_(std::move(toBody)), radiusScale_(radiusScale) {}
    void circle(Vec2 centre, float radius) override;
    void polygon(const std::vector<Vec2>& outline) override;
    void chain(const std::vector<Vec2>& points, bool oneSided) override;

    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;
    /// Chain outlines (b2ChainShape owns heap memory and must not be copied: built on use).
    struct Chain {
        std::vector<b2Vec2> vertices;
        b2Vec2 prev, next;
    };
    std::vector<Chain> chains;
    std::string problem; ///< why some of the outline was dropped ("" when none)

  private:
    std::function<Vec2(Vec2)> toBody_;
    float radiusScale_;
};

/// Splits a simple polygon into convex pieces of at most `maxVertices`, counter-clockwise.
/// Self-intersecting outlines fall back to their convex hull.
std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> outline, int maxVertices);
/// Drops points closer than `minDistance` to the previous one (and a closing duplicate).
std::vector<Vec2> weldPoints(const std::vector<Vec2>& pts, float minDistance, bool closed);
float signedArea(const std::vector<Vec2>& pts);
std::vector<Vec2> convexHull(std::vector<Vec2> pts);

} // namespace wr::physics_detail

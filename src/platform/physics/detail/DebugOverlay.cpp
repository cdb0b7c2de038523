/*
 * Draws colliders, joints and contact points as world-space lines and circles on top of the game.
 * The draw method reads the live Box2D objects through World on each call and keeps nothing
 * between calls. Sizes are given in pixels and divided by the view's pixels per unit, so outlines
 * look equally thick at different zoom levels. One process-wide switch, held inside debugDrawFlag,
 * decides whether the overlay is visible.
 */
#include "platform/physics/detail/DebugOverlay.h"

#include "platform/physics/detail/World.h"

#include <cmath>

namespace wr::physics_detail {
namespace {

constexpr int kOverlayLayer = 1 << 20; // above every sorting layer the game uses
constexpr float kLinePixels = 1.5f;
constexpr float kPointPixels = 4.0f;
constexpr int kCircleSegments = 20;

const Color kDynamic{0.3f, 1.0f, 0.4f, 0.9f};
const Color kSleeping{0.6f, 0.6f, 0.6f, 0.8f};
const Color kKinematic{0.4f, 0.6f, 1.0f, 0.9f};
const Color kStatic{1.0f, 0.9f, 0.3f, 0.7f};
const Color kTrigger{1.0f, 0.4f, 1.0f, 0.7f};
const Color kJoint{0.3f, 0.9f, 0.9f, 1.0f};
const Color kContact{1.0f, 0.2f, 0.2f, 1.0f};

struct Pen {
    DrawList& out;
    float width;
    void line(Vec2 a, Vec2 b, Color c) {
        out.line(DrawSpace::World, kOverlayLayer, 0, a, b, width, c);
    }
    // Joins neighbouring points; an empty or one-point list draws nothing. Closing needs at least
    // three points, because with two the last line would retrace the first.
    void loop(const std::vector<Vec2>& pts, Color c, bool closed) {
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            line(pts[i], pts[i + 1], c);
        if (closed && pts.size() > 2) line(pts.back(), pts.front(), c);
    }
};

Vec2 at(const b2Transform& xf, b2Vec2 p) {
    return World::fromB2(b2Mul(xf, p));
}

void drawShape(Pen& pen, const b2Fixture& f, const b2Transform& xf, Color c) {
    const b2Shape* s = f.GetShape();
    std::vector<Vec2> pts;
    if (s->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<const b2CircleShape*>(s);
        Vec2 centre = at(xf, circle->m_p);
        for (int i = 0; i < kCircleSegments; ++i) {
            // Step i of 20 is i/20 of a full turn, so i = 5 sits at a quarter turn. The last point
            // stops one step short of the start and the closed loop fills that gap.
            float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
            pts.push_back(centre + Vec2{std::cos(a), std::sin(a)} * circle->m_radius);
        }
        pen.loop(pts, c, true);
        // A spoke shows the body's rotation, which the ring alone cannot. Only the rotation xf.q
        // is applied, since centre already includes the translation.
        pen.line(centre, centre + World::fromB2(b2Mul(xf.q, b2Vec2(circle->m_radius, 0))), c);
    } else if (s->GetType() == b2Shape::e_polygon) {
        auto* poly = static_cast<const b2PolygonShape*>(s);
        for (int i = 0; i < poly->m_count; ++i)
            pts.push_back(at(xf, poly->m_vertices[i]));
        pen.loop(pts, c, true);
    } else if (s->GetType() == b2Shape::e_chain) {
        auto* chain = static_cast<const b2ChainShape*>(s);
        for (int i = 0; i < chain->m_count; ++i)
            pts.push_back(at(xf, chain->m_vertices[i]));
        pen.loop(pts, c, false);
    } else if (s->GetType() == b2Shape::e_edge) {
        auto* edge = static_cast<const b2EdgeShape*>(s);
        pen.line(at(xf, edge->m_vertex1), at(xf, edge->m_vertex2), c);
    }
}

// Sleep is shown for dynamic bodies only; static and kinematic ones keep their colour whatever
// IsAwake says.
Color bodyColour(const b2Body& b) {
    if (b.GetType() == b2_staticBody) return kStatic;
    if (b.GetType() == b2_kinematicBody) return kKinematic;
    return b.IsAwake() ? kDynamic : kSleeping;
}

} // namespace

bool& debugDrawFlag() {
    static bool on = false;
    return on;
}

void DebugOverlay::draw(DrawList& out, const ViewInfo& view) {
    float ppu = view.pixelsPerUnit();
    // Turns pixels into world units: 1.5 pixels at 100 pixels per unit is 0.015 units.
    Pen pen{out, kLinePixels / ppu};
    for (auto& s : world_.bodies()) {
        const b2Body& b = *s->body;
        Color c = bodyColour(b);
        for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext())
            drawShape(pen, *f, b.GetTransform(), f->IsSensor() ? kTrigger : c);
    }
    for (auto& j : world_.joints()) {
        if (!j->handle) continue;
        Vec2 a = World::fromB2(j->handle->GetAnchorA());
        Vec2 b = World::fromB2(j->handle->GetAnchorB());
        pen.line(World::fromB2(j->handle->GetBodyA()->GetPosition()), a, kJoint);
        pen.line(a, b, kJoint);
        out.circle(DrawSpace::World, kOverlayLayer, 1, a, kPointPixels / ppu, kJoint, 8);
    }
    world_.contacts().forEachContact([&](b2Contact* c) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D fills in only the first pointCount entries of wm.points.
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
            Vec2 p = World::fromB2(wm.points[i]);
            out.circle(DrawSpace::World, kOverlayLayer, 2, p, kPointPixels / ppu, kContact, 8);
            pen.line(p, p + World::fromB2(wm.normal) * (12.0f / ppu), kContact);
        }
    });
}

} // namespace wr::physics_detail

/*
 * Simulates a pool's surface as a row of child objects whose local y is the water level there,
 * drawn by a mesh between neighbours. Initialize builds the row, then the meshes, then lifts the
 * middle point. After that an update sets target heights from the current positions, moves the
 * points, and rewrites the meshes with their world bounds. A splash displaces a point, and the
 * following updates spread it along the row.
 */
#include "world/water/WaterLine2D.h"

#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"

#include <algorithm>

namespace wr {
namespace {
// Indices into the vertices written by UpdateMeshVertices: the first two triangles are the front
// face (0 and 1 on the surface, 4 and 5 below), the last two the top between z 0 and z 1.
constexpr int kSegmentTriangles[] = {5, 4, 0, 0, 1, 5, 0, 2, 3, 3, 1, 0};
constexpr size_t kSegmentVertices = 6;
} // namespace

void WaterLine2D::onStart() {
    Initialize();
}

void WaterLine2D::Initialize() {
    size = std::max<int32_t>(Width, 0);
    currentHeight = Height;
    if (!material.empty()) Material::shared(material)->color = color;
    parts.assign(static_cast<size_t>(size), {});
    for (int32_t i = 0; i < size; ++i)
        makePart(i);
    // This needs its own loop, because a segment reads the position of the point after it. The
    // vertices come first, since the triangle step returns early unless it finds six.
    for (int32_t i = 0; i + 1 < size; ++i) {
        UpdateMeshVertices(i);
        InitializeTrianglesAndNormalsForMesh(i);
    }
    if (size > 0) Splash(size / 2, kStartSplash);
}

void WaterLine2D::makePart(int32_t i) {
    GameObject& part = engine().createObject(kPartName, &gameObject());
    // The row is centred on the parent, one unit apart: 50 points run from x -25 to x 24.
    part.transform().setLocalPosition({static_cast<float>(i - size / 2), 0, 0});
    WaterLinePart& p = parts[static_cast<size_t>(i)];
    p.gameObject.reset(&part);
    if (i + 1 >= size) return;
    p.mesh = std::make_shared<Mesh>();
    p.mesh->MarkDynamic();
    part.addComponent<MeshFilter>().setMesh(p.mesh);
    auto& renderer = part.addComponent<MeshRenderer>();
    renderer.material = material;
    renderer.sortingLayerName = sortingLayerName;
    renderer.sortingOrder = sortingOrder;
}

float WaterLine2D::y(size_t i) const {
    return parts[i].gameObject ? parts[i].gameObject->transform().localPosition().y : 0;
}

void WaterLine2D::Splash(int32_t i, float heightModifier) {
    if (i < 0 || i >= static_cast<int32_t>(parts.size())) return;
    WaterLinePart& p = parts[static_cast<size_t>(i)];
    p.height += heightModifier;
    if (!p.gameObject) return;
    Vec3 at = p.gameObject->transform().localPosition();
    p.gameObject->transform().setLocalPosition({at.x, at.y + heightModifier, at.z});
}

void WaterLine2D::Splash(Vec2 location, float force) {
    // The bounds are half open, so a location on the edge shared by two segments counts for one of
    // them. Top is boundsMin.y, hence the reversed y test. Just the position moves here;
    // settleTargets carries it into the targets.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const WaterLinePart& p = parts[i];
        bool inX = p.boundsMin.x <= location.x && location.x < p.boundsMax.x;
        bool inY = p.boundsMax.y < location.y && location.y <= p.boundsMin.y;
        if (!inX || !inY || !p.gameObject) continue;
        Vec3 at = p.gameObject->transform().localPosition();
        p.gameObject->transform().setLocalPosition({at.x, at.y + force, at.z});
    }
}

void WaterLine2D::onUpdate() {
    settleTargets();
    integrate(engine().time().deltaTime);
    for (int32_t i = 0; i + 1 < size; ++i)
        UpdateMeshVertices(i);
}

void WaterLine2D::settleTargets() {
    std::vector<float> ys(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        ys[i] = y(i);
    // The two end points keep their own target, as they lack a neighbour. A point at 10 between
    // two at 0 gets the target 10 / 3, about 3.33.
    for (size_t i = 1; i + 1 < parts.size(); ++i)
        parts[i].height = (ys[i - 1] + ys[i] + ys[i + 1]) / 3;
}

void WaterLine2D::integrate(float dt) {
    // The cap holds for frames longer than 0.04 s at the default timeScale of 25; without it a
    // long frame would throw the points far past their targets.
    float step = std::min(dt * timeScale, 1.0f);
    for (size_t i = 0; i < parts.size(); ++i) {
        WaterLinePart& p = parts[i];
        if (!p.gameObject) continue;
        Vec3 at = p.gameObject->transform().localPosition();
        // The pull towards the target adds to the speed, and the point lands on the target plus a
        // share of that speed. From y 10, target 3.33 and speed 0, the speed becomes about -6.67;
        // at 1/60 s the step is 0.417, so the new y is about 0.56.
        p.velocity = velocityDamping * (p.velocity + (p.height - at.y));
        p.height += step * p.velocity;
        p.gameObject->transform().setLocalPosition({at.x, p.height, at.z});
    }
}

void WaterLine2D::UpdateMeshVertices(int32_t i) {
    if (i < 0 || i + 1 >= static_cast<int32_t>(parts.size())) return;
    WaterLinePart& p = parts[static_cast<size_t>(i)];
    const WaterLinePart& next = parts[static_cast<size_t>(i) + 1];
    if (!p.mesh || !p.gameObject || !next.gameObject) return;
    Vec3 d =
        next.gameObject->transform().localPosition() - p.gameObject->transform().localPosition();
    // Vertices are relative to this point's own object, which carries them along, while the bounds
    // below are in world space for Splash to compare with.
    p.mesh->vertices = {{0, 0, 0},     {d.x, d.y, 0},   {0, 0, 1},
                        {d.x, d.y, 1}, {0, -Height, 0}, {d.x, d.y - Height, 0}};
    Vec2 origin = p.gameObject->transform().position().xy();
    p.boundsMin = origin;
    p.boundsMax = origin + Vec2{d.x, d.y - Height};
}

void WaterLine2D::InitializeTrianglesAndNormalsForMesh(int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(parts.size())) return;
    Mesh* mesh = parts[static_cast<size_t>(i)].mesh.get();
    if (!mesh || mesh->vertices.size() != kSegmentVertices) return;
    mesh->triangles.assign(std::begin(kSegmentTriangles), std::end(kSegmentTriangles));
    mesh->uv.clear();
    for (const Vec3& v : mesh->vertices)
        mesh->uv.push_back({v.x, v.z});
    // Normals are worked out from the triangles, so those must be in place by now.
    mesh->RecalculateNormals();
}

WR_REGISTER_COMPONENT(WaterLine2D);

} // namespace wr

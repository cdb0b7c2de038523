#pragma once
// The rippling surface of a pool: a row of points ("WavePart" children) that pull towards the
// mean of their neighbours, each joined to the next by a small mesh that reaches `Height` down.
#include "platform/render/Mesh.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wr {

/// One surface point: its target height, its speed, its object and the segment to the next.
struct WaterLinePart {
    float height = 0;
    float velocity = 0;
    Ref<GameObject> gameObject;
    std::shared_ptr<Mesh> mesh; ///< none for the last point
    Vec2 boundsMin;             ///< world top left of the segment
    Vec2 boundsMax;             ///< world bottom right of the segment
};

class WaterLine2D : public Component {
  public:
    static constexpr const char* kPartName = "WavePart";
    /// Height the middle point starts at.
    static constexpr float kStartSplash = 10;

    float velocityDamping = 0.999999f;
    float timeScale = 25;
    int32_t Width = 50;
    float Height = 10;
    std::string material;
    Color color{0, 0, 1, 1};
    std::string sortingLayerName = "Default";
    int32_t sortingOrder = 0;
    std::vector<WaterLinePart> parts;
    int32_t size = 0;
    float currentHeight = 0;

    /// Makes the points and their meshes and raises the middle one.
    void Initialize();
    /// Raises part `i` (its target height and its position) by `heightModifier`.
    void Splash(int32_t i, float heightModifier);
    /// Raises the part whose segment holds the world point `location` by `force`.
    void Splash(Vec2 location, float force);
    /// Rewrites segment `i`'s six vertices from its point to the next and its bounds.
    void UpdateMeshVertices(int32_t i);
    /// Writes segment `i`'s triangles and texture coordinates.
    void InitializeTrianglesAndNormalsForMesh(int32_t i);

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<WaterLine2D>& t) {
        using C = WaterLine2D;
        t.field("velocityDamping", &C::velocityDamping)
            .field("timeScale", &C::timeScale)
            .field("Width", &C::Width)
            .field("Height", &C::Height)
            .field("material", &C::material)
            .field("color", &C::color)
            .field("sortingLayerName", &C::sortingLayerName)
            .field("sortingOrder", &C::sortingOrder);
    }

  private:
    void makePart(int32_t i);
    void settleTargets();
    void integrate(float dt);
    float y(size_t i) const;
};

} // namespace wr

#pragma once
// The project's physics settings: layer names, the layer collision matrix, gravity and solver
// iterations, read from resources/project/PhysicsSettings.json.
#include "platform/runtime/Math.h"

#include <array>
#include <cstdint>
#include <string>

namespace wr {
class Resources;
}

namespace wr::physics_detail {

/// Which layers collide: bit j of row i set means layer i touches layer j (kept symmetric).
class LayerMatrix {
  public:
    LayerMatrix() { rows_.fill(0xFFFFFFFFu); }
    bool collides(int a, int b) const { return (rows_[a & 31] >> (b & 31)) & 1u; }
    void set(int a, int b, bool collide);
    uint32_t row(int layer) const { return rows_[layer & 31]; }

  private:
    std::array<uint32_t, 32> rows_;
};

struct Settings {
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    LayerMatrix matrix;
};

/// Resource path of the settings file.
constexpr const char* kSettingsResource = "project/PhysicsSettings";

/// Reads the settings and names the layers. A missing or bad field is reported with the file
/// and field and keeps its default.
Settings loadSettings(Resources& resources);

} // namespace wr::physics_detail

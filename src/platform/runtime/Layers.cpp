/*
 * Maps layer names to indices 0 to 31 and back through one shared table, preset with five names
 * that setName() can replace.
 */
#include "platform/runtime/Layers.h"

#include <cstdint>

namespace wr {

std::array<std::string, 32>& Layers::names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}

int Layers::nameToLayer(std::string_view name) {
    auto& n = names();
    // Unnamed slots are skipped, so an empty name gives -1, and the lowest index wins when two
    // layers share a name.
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

const std::string& Layers::layerToName(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < 32 ? names()[layer] : empty;
}

void Layers::setName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[layer] = std::move(name);
}

uint32_t Layers::mask(std::initializer_list<std::string_view> list) {
    uint32_t m = 0;
    // Water (4) and UI (5) give 16 | 32 = 48.
    for (auto n : list)
        if (int l = nameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

} // namespace wr

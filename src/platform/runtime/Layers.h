#pragma once
// Names of the 32 physics layers (filled from the project's layer settings).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wr {

class Layers {
  public:
    /// Layer index of `name`, or -1 when no layer has that name.
    static int nameToLayer(std::string_view name);
    /// Name of layer `layer` ("" when unnamed or out of range).
    static const std::string& layerToName(int layer);
    static void setName(int layer, std::string name);
    /// Bit mask of the named layers (unknown names are ignored).
    static uint32_t mask(std::initializer_list<std::string_view> names);

  private:
    static std::array<std::string, 32>& names();
};

} // namespace wr

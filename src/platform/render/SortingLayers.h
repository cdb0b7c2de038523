#pragma once
// The fixed, ordered list of sorting layers. Lower layers draw first (further back):
//   "Background" sky and far scenery, "Midground" parallax hills, "Default" level props and
//   ground, "Player" vehicles and the rider, "Foreground" water, grass and things in front of
//   the rider, "Effects" blood, dust, explosions, "UI" world-space labels and overlays.
#include <array>
#include <string>
#include <string_view>

namespace wr {

class SortingLayers {
  public:
    static constexpr std::array<std::string_view, 7> names{
        "Background", "Midground", "Default", "Player", "Foreground", "Effects", "UI"};
    static constexpr int kDefault = 2;

    /// Index of the layer called `name` ("" is "Default"), or -1 when there is none.
    static constexpr int indexOf(std::string_view name) {
        if (name.empty()) return kDefault;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    /// Index of `name`; logs an error naming `owner` and falls back to "Default" when unknown.
    static int resolve(std::string_view name, std::string_view owner);
};

} // namespace wr

namespace wr {

/// Remembers the index of a renderer's layer name, so an unknown name is reported once.
class SortingLayerCache {
  public:
    /// Index of `name`; `owner` names the renderer in the error line.
    int get(const std::string& name, std::string_view owner) {
        if (!valid_ || name != name_) {
            name_ = name;
            index_ = SortingLayers::resolve(name, owner);
            valid_ = true;
        }
        return index_;
    }

  private:
    std::string name_;
    int index_ = SortingLayers::kDefault;
    bool valid_ = false;
};

} // namespace wr

#pragma once
// The ordered list of sorting layers, read once from resources/project/SortingLayers.json.
// Lower layers draw first (further back); renderers that name no layer draw on "Default".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class SortingLayers {
  public:
    /// The layer of renderers that name none; every layer list has it.
    static constexpr std::string_view kDefaultName = "Default";

    /// The project's layers, back to front.
    static const std::vector<std::string>& names();
    /// Index of the "Default" layer.
    static int defaultIndex();
    /// Index of the layer called `name` ("" is "Default"), or -1 when there is none.
    static int indexOf(std::string_view name);
    /// Index of `name`; logs an error naming `owner` and falls back to "Default" when unknown.
    static int resolve(std::string_view name, std::string_view owner);
    /// The layer names of `file` ({"layers": [...]}, unique names, "Default" among them). A
    /// missing or malformed file or list is an error line naming the file and field, and all
    /// renderers then draw on the one layer "Default".
    static std::vector<std::string> load(const std::filesystem::path& file);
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
    int index_ = 0;
    bool valid_ = false;
};

} // namespace wr

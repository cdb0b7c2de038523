#pragma once
// Which gamepad buttons drive which virtual button, by SDL game controller names; the defaults
// come from resources/project/InputSettings.json. Rebindable and reset like the key bindings,
// kept through a storage hook under kStorageKey.
#include "platform/input/InputBindings.h"

#include <string>
#include <string_view>
#include <vector>

namespace wr {

class PadBindings {
  public:
    static constexpr const char* kStorageKey = "padBindings";
    using Map = InputBindings::Map;

    PadBindings() : map_(defaults()) {}

    /// The default bindings: the project's buttons and their default gamepad buttons.
    static const Map& defaults();
    /// True for SDL game controller button names ("a", "b", "dpup", "righttrigger", ...).
    static bool isBindablePadButton(std::string_view button);

    /// Pad buttons bound to `button` (empty for an unknown button).
    const std::vector<std::string>& buttonsFor(std::string_view button) const;
    const Map& all() const { return map_; }
    /// Binds `pads` to `button` and saves; false with `error` for an unknown name.
    bool rebind(std::string_view button, std::vector<std::string> pads,
                std::string* error = nullptr);
    /// Puts every binding back to its default and saves.
    void resetToDefaults();
    /// Uses `storage` from now on and loads from it (a bad stored value is an error line and
    /// leaves the defaults).
    void setStorage(InputBindings::Storage storage);

    /// Called after every change (the input layer refreshes held buttons).
    std::function<void()> onChanged;

  private:
    void load();
    void save() const;
    Map map_;
    InputBindings::Storage storage_;
};

} // namespace wr

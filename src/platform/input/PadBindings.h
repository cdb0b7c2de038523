#pragma once
// Which gamepad buttons drive which virtual button, by SDL game controller names; the defaults
// come from resources/project/InputSettings.json. Rebindable and reset like the key bindings,
// kept through a storage hook under kStorageKey.
#include "platform/input/BindingTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace wr {

class PadBindings : public BindingTable {
  public:
    static constexpr const char* kStorageKey = "padBindings";

    PadBindings();
    /// The default bindings: the project's buttons and their default gamepad buttons.
    static const Map& defaults();
    /// True for SDL game controller button names ("a", "b", "dpup", "righttrigger", ...).
    static bool isBindablePadButton(std::string_view button);
    /// Pad buttons bound to `button` (empty for an unknown button).
    const std::vector<std::string>& buttonsFor(std::string_view button) const {
        return namesFor(button);
    }
};

} // namespace wr

#pragma once
// Marks a panel that takes the menu focus while it is shown (a dialog, the shop, the pause
// panel): keyboard and gamepad move only among its controls, and Escape or the pad's B press
// its back button (a control named "Close", "Back" or "X", or `backButton`).
#include "platform/runtime/Reflect.h"
#include "platform/ui/UISelectable.h"

namespace wr {

class UIMenuPanel : public Component {
  public:
    Ref<UISelectable> backButton; ///< pressed by Escape; default: found by name
    Ref<UISelectable> firstFocus; ///< focused when the panel opens; default: its first control

    static void reflect(TypeBuilder<UIMenuPanel>& t) {
        t.field("backButton", &UIMenuPanel::backButton)
            .field("firstFocus", &UIMenuPanel::firstFocus);
    }
};

} // namespace wr

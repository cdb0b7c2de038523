#pragma once
// A push button: a press and release over it (or a scripted click) runs its click handlers.
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIEventTarget.h"
#include "platform/ui/UISelectable.h"

#include <vector>

namespace wr {

class UIButton : public UISelectable {
  public:
    std::vector<UIEventTarget> onClickTargets; ///< operations bound in files, called first
    UIEvent<> onClick;                         ///< handlers added in code, called after them

    /// Runs the click handlers when the button is interactable; false otherwise.
    bool click();

    void pointerClick(const UiPointer&) override { click(); }
    bool scriptedClick() override { return click(); }

    static void reflect(TypeBuilder<UIButton>& t) {
        reflectSelectable(t);
        t.field("onClick", &UIButton::onClickTargets);
    }
};

} // namespace wr

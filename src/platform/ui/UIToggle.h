#pragma once
// An on/off switch: a click flips it; its checkmark graphic shows while it is on.
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIEventTarget.h"
#include "platform/ui/UISelectable.h"

#include <vector>

namespace wr {

class UIToggle : public UISelectable {
  public:
    bool isOn = true;
    Ref<UIGraphic> graphic;                           ///< enabled exactly while on
    std::vector<UIEventTarget> onValueChangedTargets; ///< bound operations get the new value
    UIEvent<bool> onValueChanged;

    /// Sets the state; handlers run when it changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onStart() override { showGraphic(); }
    void pointerClick(const UiPointer&) override { scriptedClick(); }
    bool scriptedClick() override;

    static void reflect(TypeBuilder<UIToggle>& t) {
        reflectSelectable(t);
        t.field("isOn", &UIToggle::isOn)
            .field("graphic", &UIToggle::graphic)
            .field("onValueChanged", &UIToggle::onValueChangedTargets);
    }

  private:
    void showGraphic();
};

} // namespace wr

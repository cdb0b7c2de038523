/*
 * Keeps an on/off state, shows or hides its graphic to match, and notifies bound targets and then
 * listeners when setIsOn changes it.
 */
#include "platform/ui/UIToggle.h"

#include "platform/runtime/GameObject.h"

namespace wr {

void UIToggle::showGraphic() {
    if (graphic) graphic->setEnabled(isOn);
}

void UIToggle::setIsOnWithoutNotify(bool on) {
    isOn = on;
    showGraphic();
}

void UIToggle::setIsOn(bool on) {
    if (on == isOn) return;
    setIsOnWithoutNotify(on);
    // Targets may destroy the toggle, so self guards the second notification.
    Ref<UIToggle> self(this);
    Json value = on;
    invokeTargets(onValueChangedTargets, &value, "UIToggle " + gameObject().path());
    if (self) onValueChanged.invoke(on);
}

bool UIToggle::scriptedClick() {
    if (!isInteractable()) return false;
    setIsOn(!isOn);
    return true;
}

WR_REGISTER_COMPONENT(UIToggle);

} // namespace wr

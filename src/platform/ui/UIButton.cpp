/*
 * Runs a button's file-bound targets, then its code handlers.
 */
#include "platform/ui/UIButton.h"

#include "platform/runtime/GameObject.h"

namespace wr {

bool UIButton::click() {
    if (!isInteractable()) return false;
    // A bound target may destroy this button, so onClick is reached only while this reference
    // holds.
    Ref<UIButton> self(this);
    invokeTargets(onClickTargets, nullptr, "UIButton " + gameObject().path());
    if (self) onClick.invoke();
    return true;
}

WR_REGISTER_COMPONENT(UIButton);

} // namespace wr

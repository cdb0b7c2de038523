/*
 * Polls the virtual button and the key every update, skipping an empty name, and calls the bound
 * operations once even when both go down together.
 */
#include "run/UIKeyShortcut.h"

#include "platform/input/Input.h"

namespace wr {

void UIKeyShortcut::onUpdate() {
    bool pressed = (!button.empty() && Input::GetButtonDown(button)) ||
                   (!key.empty() && Input::GetKeyDown(key));
    if (pressed) invokeTargets(onPress, nullptr, "UIKeyShortcut " + gameObject().path());
}

WR_REGISTER_COMPONENT(UIKeyShortcut);

} // namespace wr

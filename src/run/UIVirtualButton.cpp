/*
 * Turns pointer presses and scripted clicks into a held virtual button. Every path goes through
 * press and release, whose shared held flag makes repeated calls harmless and keeps each down
 * paired with one up.
 */
#include "run/UIVirtualButton.h"

#include "platform/input/Input.h"

namespace wr {

void UIVirtualButton::pointerDown(const UiPointer& p) {
    UISelectable::pointerDown(p);
    if (isInteractable()) press();
}

void UIVirtualButton::pointerUp(const UiPointer& p) {
    UISelectable::pointerUp(p);
    if (!isPressed()) release();
}

bool UIVirtualButton::scriptedClick() {
    if (!isInteractable()) return false;
    press();
    release();
    return true;
}

void UIVirtualButton::onDisable() {
    UISelectable::onDisable();
    // A button disabled while held gets no later chance to count on, so it lets go here.
    release();
}

void UIVirtualButton::press() {
    if (held_) return;
    // Set before the operations run, so one that disables this button still finds it held and
    // releases it.
    held_ = true;
    if (!button.empty()) Input::SetVirtualButton(button, true);
    invokeTargets(onDown, nullptr, "UIVirtualButton " + gameObject().path());
}

void UIVirtualButton::release() {
    if (!held_) return;
    held_ = false;
    if (!button.empty()) Input::SetVirtualButton(button, false);
    invokeTargets(onUp, nullptr, "UIVirtualButton " + gameObject().path());
}

WR_REGISTER_COMPONENT(UIVirtualButton);

} // namespace wr

/*
 * Decides whether a control accepts input and picks the tint that shows its state. Creation enters
 * the control in the UI system's list and destruction takes it out again.
 */
#include "platform/ui/UISelectable.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"

namespace wr {

bool UISelectable::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Walks from this object up to the root. A group that ignores its parents ends the walk only
    // after the other groups on the same object have been checked.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        bool stop = false;
        for (auto* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

void UISelectable::onCreate() {
    if (!targetGraphic) targetGraphic.reset(gameObject().getComponent<UIGraphic>());
    if (auto* sys = engine().system<UiSystem>()) sys->selectables().add(*this);
}

void UISelectable::onDestroy() {
    if (auto* sys = engine().system<UiSystem>()) sys->selectables().remove(*this);
}

void UISelectable::applyTint() {
    if (!targetGraphic) targetGraphic.reset(gameObject().getComponent<UIGraphic>());
    if (!targetGraphic) return;
    // The order sets the priority: disabled hides pressed, which hides hovered.
    Color c = !isInteractable() ? disabledColor
              : isPressed()     ? pressedColor
              : isHovered()     ? highlightedColor
                                : normalColor;
    targetGraphic->setTint(c);
}

} // namespace wr

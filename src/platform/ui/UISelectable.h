#pragma once
// Base of the controls (button, toggle, slider): interactable flag and the colour tint of its
// target graphic for the normal, hovered, pressed and disabled states.
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIPointerHandler.h"

namespace wr {

class UISelectable : public Component, public UIPointerHandler {
  public:
    bool interactable = true;
    Ref<UIGraphic> targetGraphic; ///< tinted by the state; default: the graphic on this object
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.93f, 0.93f, 0.93f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Interactable itself, enabled on an active object, and no canvas group above forbids it.
    bool isInteractable() const;
    bool isPressed() const { return pressed_ > 0; }
    bool isHovered() const { return hovered_; }
    /// Writes the tint of the current state to the target graphic (the UI system calls it).
    void applyTint();

    void onCreate() override;
    void onDestroy() override;
    void pointerDown(const UiPointer&) override { pressed_ += 1; }
    void pointerUp(const UiPointer&) override { pressed_ = pressed_ > 0 ? pressed_ - 1 : 0; }
    void pointerEnter() override { hovered_ = true; }
    void pointerExit() override { hovered_ = false; }
    void onDisable() override {
        pressed_ = 0;
        hovered_ = false;
    }

    template <class T> static void reflectSelectable(TypeBuilder<T>& t) {
        t.field("interactable", &UISelectable::interactable)
            .field("targetGraphic", &UISelectable::targetGraphic)
            .field("normalColor", &UISelectable::normalColor)
            .field("highlightedColor", &UISelectable::highlightedColor)
            .field("pressedColor", &UISelectable::pressedColor)
            .field("disabledColor", &UISelectable::disabledColor);
    }

  private:
    int pressed_ = 0;
    bool hovered_ = false;
};

} // namespace wr

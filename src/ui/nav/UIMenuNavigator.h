#pragma once
// Keyboard and gamepad navigation of a canvas's menus: arrows or the d-pad move a visible
// focus frame to the nearest control in that direction, Enter or the pad's A press it, Escape
// or the pad's B back out of the open panel (else run `onEscape`). Left and right change a
// focused slider. While a text field edits, its keys never reach the navigator. With `modalOnly` it
// acts only while a menu panel is open (in a level the arrows drive the vehicle).
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIEventTarget.h"
#include "platform/ui/UISelectable.h"

#include <vector>

namespace wr {

class UIMenuPanel;

class UIMenuNavigator : public Component {
  public:
    /// Share of a slider's range one press moves it.
    static constexpr float kSliderStep = 0.1f;
    bool modalOnly = false;
    std::vector<UIEventTarget> onEscape; ///< run by Escape when no panel is open
    Ref<UISelectable> firstFocus;        ///< focused first when no panel is open

    /// The control with the focus, or nullptr.
    UISelectable* focused() const { return focus_.get(); }
    /// Gives the focus to `s` (and shows the frame).
    void setFocus(UISelectable* s);
    /// The open menu panel on top, or nullptr.
    UIMenuPanel* topPanel() const;
    /// The controls that can take the focus now (those of the top panel, else all).
    std::vector<UISelectable*> candidates() const;
    /// Moves the focus one step in screen direction (dx, dy) (y grows downwards).
    void move(float dx, float dy);
    /// Presses the focused control (a toggle flips, a button clicks, a text field edits); with
    /// no focus shown it only shows it.
    void press();
    /// Backs out of the top panel, else runs `onEscape`.
    void back();

    void onUpdate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UIMenuNavigator>& t) {
        t.field("modalOnly", &UIMenuNavigator::modalOnly)
            .field("onEscape", &UIMenuNavigator::onEscape)
            .field("firstFocus", &UIMenuNavigator::firstFocus);
    }

  private:
    /// The panel's (or the navigator's) first focus when it can take it, else the first control.
    UISelectable* defaultFocus() const;
    void showFrame();
    bool nudgeSlider(float dx);
    Ref<UISelectable> focus_;
    Ref<GameObject> frame_;
    Ref<UIMenuPanel> focusPanel_; ///< the panel the focus was given in
};

} // namespace wr

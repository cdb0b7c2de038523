#pragma once
// An on-screen button that is held: while pressed it holds a virtual button of the input layer
// ("gas", "Direc", ...) and it calls bound operations when pressed and when let go.
#include "platform/ui/UIEventTarget.h"
#include "platform/ui/UISelectable.h"

#include <string>
#include <vector>

namespace wr {

class UIVirtualButton : public UISelectable {
  public:
    std::string button;                ///< virtual button held while pressed; "" for none
    std::vector<UIEventTarget> onDown; ///< called when pressed
    std::vector<UIEventTarget> onUp;   ///< called when let go

    void pointerDown(const UiPointer& p) override;
    void pointerUp(const UiPointer& p) override;
    /// A scripted click is a press and a release.
    bool scriptedClick() override;
    void onDisable() override;

    static void reflect(TypeBuilder<UIVirtualButton>& t) {
        reflectSelectable(t);
        t.field("button", &UIVirtualButton::button)
            .field("onDown", &UIVirtualButton::onDown)
            .field("onUp", &UIVirtualButton::onUp);
    }

  private:
    void press();
    void release();
    bool held_ = false;
};

} // namespace wr

#pragma once
// A menu prompt that names the keys while the keyboard (or mouse) is played and the pad's
// buttons after a gamepad press ("Enter to play" or "A to play").
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

class UIDevicePrompt : public Component {
  public:
    std::string keyboardText; ///< English source text shown for the keyboard
    std::string padText;      ///< English source text shown for a gamepad
    Ref<UIText> label;        ///< the text shown; the UIText on this object when unset

    /// The text for the device the last press came from.
    const std::string& textForLastDevice() const;

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIDevicePrompt>& t) {
        t.field("keyboardText", &UIDevicePrompt::keyboardText)
            .field("padText", &UIDevicePrompt::padText)
            .field("label", &UIDevicePrompt::label);
    }
};

} // namespace wr

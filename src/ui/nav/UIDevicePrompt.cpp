/*
 * Keeps a label matched to the last used input device, checking on each update and writing the
 * text only when it differs.
 */
#include "ui/nav/UIDevicePrompt.h"

#include "platform/input/Input.h"

namespace wr {

const std::string& UIDevicePrompt::textForLastDevice() const {
    // An empty padText falls back to the keyboard text.
    bool pad = Input::lastDevice() == InputDevice::Gamepad && !padText.empty();
    return pad ? padText : keyboardText;
}

void UIDevicePrompt::onStart() {
    if (!label) label.reset(gameObject().getComponent<UIText>());
    onUpdate();
}

void UIDevicePrompt::onUpdate() {
    if (label && label->text != textForLastDevice()) label->text = textForLastDevice();
}

WR_REGISTER_COMPONENT(UIDevicePrompt);

} // namespace wr

/*
 * Shows an action's binding and replaces it with the next suitable key. Listen() starts a wait,
 * onUpdate() offers the pressed keys to bind(), and stopWaiting() ends the wait and restores the
 * label. The waiting count and the end frame are shared by all binding buttons, so menus can ask
 * capturing() without knowing which one waits.
 */
#include "ui/settings/UIBindingButton.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {
namespace {

constexpr std::string_view kPad = Input::kPadKeyPrefix;
constexpr const char* kCancelKey = "Escape";

bool isPad(const std::string& key) {
    return key.rfind(kPad, 0) == 0;
}

// Two keys give "Right / D"; an action with none gives "-".
std::string joined(const std::vector<std::string>& keys, bool pad) {
    std::string out;
    for (auto& k : keys)
        out += (out.empty() ? "" : " / ") + (pad ? Input::padButtonLabel(k) : k);
    return out.empty() ? "-" : out;
}

} // namespace

void UIBindingButton::onStart() {
    if (label) label->text = bindingText();
}

std::string UIBindingButton::bindingText() const {
    if (device == BindingDevice::Gamepad)
        return joined(Input::padBindings().buttonsFor(action), true);
    return joined(Input::bindings().keysFor(action), false);
}

void UIBindingButton::Listen() {
    Audio::playEffect("click");
    // A second click during the wait must not raise the shared count again.
    if (waiting_) return;
    waiting_ = true;
    capturing_ += 1;
    // Keys of this frame (the Enter that pressed the button) are not the new binding.
    startFrame_ = engine().time().frameCount;
    if (label) label->text = device == BindingDevice::Gamepad ? kWaitPadText : kWaitText;
}

// A key of the other device is refused without an error, so nothing is logged and the wait goes
// on.
bool UIBindingButton::bind(const std::string& key) {
    std::string error;
    bool ok = false;
    if (device == BindingDevice::Gamepad && isPad(key))
        ok = Input::padBindings().rebind(action, {key.substr(kPad.size())}, &error);
    else if (device == BindingDevice::Keyboard && !isPad(key))
        ok = Input::bindings().rebind(action, {key}, &error);
    if (!ok && !error.empty()) logWarning("settings: " + action + ": " + error);
    return ok;
}

void UIBindingButton::onUpdate() {
    if (!waiting_ || engine().time().frameCount <= startFrame_) return;
    for (const std::string& key : Input::keysPressedThisFrame()) {
        // Escape is tested first, so it cancels a gamepad wait too and cannot be bound here.
        if (key == kCancelKey || bind(key)) {
            stopWaiting();
            return;
        }
    }
}

void UIBindingButton::stopWaiting() {
    // onDisable() also comes here without a wait, and the count must not drop below zero.
    if (waiting_) {
        capturing_ -= 1;
        endedFrame_ = engine().time().frameCount;
    }
    waiting_ = false;
    if (label) label->text = bindingText();
}

void UIBindingButton::onDisable() {
    // A button hidden during its wait would otherwise leave capturing() true and the menu
    // navigator without keys.
    stopWaiting();
}

WR_REGISTER_COMPONENT(UIBindingButton);

} // namespace wr

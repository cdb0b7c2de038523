/*
 * Shows the keys bound to an action and, after Listen, takes the next acceptable key press as the
 * new binding. Listen raises the shared capturing_ count and stopWaiting lowers it, so the two
 * must stay paired. The device setting decides which binding table is read and changed and which
 * keys are accepted.
 */
#include "ui/settings/UIBindingButton.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace wr {
namespace {

constexpr std::string_view kPad = Input::kPadKeyPrefix;
constexpr const char* kCancelKey = "Escape";

bool isPad(const std::string& key) {
    // A backward search from position 0 can match only at the start, which makes this a prefix
    // test.
    return key.rfind(kPad, 0) == 0;
}

std::string upper(std::string s) {
    // toupper is undefined for negative values, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

/// A gamepad button as pads print it.
std::string padName(const std::string& b) {
    static const std::map<std::string, std::string, std::less<>> names{
        {"leftshoulder", "LB"},     {"rightshoulder", "RB"},  {"lefttrigger", "LT"},
        {"righttrigger", "RT"},     {"leftstick", "L3"},      {"rightstick", "R3"},
        {"dpup", "D-pad up"},       {"dpdown", "D-pad down"}, {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"}, {"back", "Back"},         {"start", "Start"}};
    auto it = names.find(b);
    // Names outside the table are put in capitals, so "a" becomes "A".
    return it == names.end() ? upper(b) : it->second;
}

std::string joined(const std::vector<std::string>& keys, bool pad) {
    std::string out;
    for (auto& k : keys)
        out += (out.empty() ? "" : " / ") + (pad ? padName(k) : k);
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
    // A second click while waiting must not raise the count again, since stopWaiting lowers it
    // only once.
    if (waiting_) return;
    waiting_ = true;
    capturing_ += 1;
    // Keys of this frame (the Enter that pressed the button) are not the new binding.
    startFrame_ = engine().time().frameCount;
    if (label) label->text = device == BindingDevice::Gamepad ? kWaitPadText : kWaitText;
}

bool UIBindingButton::bind(const std::string& key) {
    std::string error;
    bool ok = false;
    // A key from the other device matches neither branch, so it is refused without a warning. The
    // pad prefix is cut off before rebinding.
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
        // Escape ends the wait with the old binding kept, for a gamepad too. After a refused key
        // the wait goes on.
        if (key == kCancelKey || bind(key)) {
            stopWaiting();
            return;
        }
    }
}

void UIBindingButton::stopWaiting() {
    // onDisable also comes here when nothing is waiting, and the count must not drop then.
    if (waiting_) {
        capturing_ -= 1;
        endedFrame_ = engine().time().frameCount;
    }
    waiting_ = false;
    if (label) label->text = bindingText();
}

void UIBindingButton::onDisable() {
    stopWaiting();
}

WR_REGISTER_COMPONENT(UIBindingButton);

} // namespace wr

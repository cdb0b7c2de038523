#pragma once
// One control binding of the settings screen: shows the keys (or gamepad buttons) of an
// action; pressed, it waits for the next key (or pad button) and binds it to the action.
// Escape cancels the wait.
#include "platform/runtime/Reflect.h"
#include "platform/text/Tr.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

enum class BindingDevice { Keyboard, Gamepad };

class UIBindingButton : public Component {
  public:
    static constexpr const char* kWaitText = trNoop("press a key...");
    static constexpr const char* kWaitPadText = trNoop("press a button...");
    std::string action = "gas"; ///< virtual button: "gas", "brake", "Direc" or "Reset"
    BindingDevice device = BindingDevice::Keyboard;
    Ref<UIText> label;

    /// True while some binding button waits for a key, and in the frame a wait ended: the
    /// menus leave that frame's keys alone (the Escape that cancels does not close the panel).
    static bool capturing(long frame) { return capturing_ > 0 || frame == endedFrame_; }
    /// Starts waiting for the new key or button.
    void Listen();
    /// Binds `key` ("F", or "Pad b" for a gamepad button) as the action's one key of this
    /// device; false when it is no key of this device.
    bool bind(const std::string& key);
    /// The label of the current binding ("Right / D", "A / RIGHTTRIGGER").
    std::string bindingText() const;
    bool waiting() const { return waiting_; }

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    static void reflect(TypeBuilder<UIBindingButton>& t) {
        t.field("action", &UIBindingButton::action)
            .field("device", &UIBindingButton::device)
            .field("label", &UIBindingButton::label)
            .op("Listen", &UIBindingButton::Listen);
    }

  private:
    void stopWaiting();
    bool waiting_ = false;
    long startFrame_ = 0;
    static inline int capturing_ = 0;
    static inline long endedFrame_ = -1;
};

} // namespace wr

WR_ENUM_NAMES(wr::BindingDevice, "Keyboard", "Gamepad");

#pragma once
// The settings screen: music and effects volumes, fullscreen and vsync, and the controls (one
// binding button per action for the keyboard and for the gamepad, and a reset to defaults).
// Fullscreen and vsync are settings, applied when a scene with the screen opens.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIToggle.h"

namespace wr {

class UISettingsPanel : public Component {
  public:
    static constexpr const char* kFullscreenKey = "fullscreen";
    static constexpr const char* kVsyncKey = "vsync";
    Ref<GameObject> Panel; ///< the screen shown by Open
    Ref<UIToggle> fullscreenToggle;
    Ref<UIToggle> vsyncToggle;

    /// Click; fades the screen in.
    void Open();
    /// Click; fades the screen out.
    void Close();
    /// Stores and applies the fullscreen setting.
    void SetFullscreen(bool on);
    /// Stores and applies the vsync setting.
    void SetVsync(bool on);
    /// Every key and gamepad binding back to its default.
    void ResetControls();
    /// Applies the stored fullscreen and vsync settings to the window (once vsync per launch).
    static void applyStoredDisplay();

    void onStart() override;

    static void reflect(TypeBuilder<UISettingsPanel>& t) {
        t.field("Panel", &UISettingsPanel::Panel)
            .field("fullscreenToggle", &UISettingsPanel::fullscreenToggle)
            .field("vsyncToggle", &UISettingsPanel::vsyncToggle)
            .op("Open", &UISettingsPanel::Open)
            .op("Close", &UISettingsPanel::Close)
            .op("SetFullscreen", &UISettingsPanel::SetFullscreen)
            .op("SetVsync", &UISettingsPanel::SetVsync)
            .op("ResetControls", &UISettingsPanel::ResetControls);
    }

  private:
    void refreshLabels();
};

} // namespace wr

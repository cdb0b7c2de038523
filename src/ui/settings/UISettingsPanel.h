#pragma once
// The settings screen: music and effects volumes, fullscreen and vsync, reduced motion,
// colour-safe damage, the language and the text size, and the controls (one binding button per
// action for the keyboard and for the gamepad, and a reset to defaults). Fullscreen and vsync
// are settings, applied when a scene with the screen opens; language and text size apply at once.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UIToggle.h"

namespace wr {

class UISettingsPanel : public Component {
  public:
    static constexpr const char* kFullscreenKey = "fullscreen";
    static constexpr const char* kVsyncKey = "vsync";
    Ref<GameObject> Panel; ///< the screen shown by Open
    Ref<UIToggle> fullscreenToggle;
    Ref<UIToggle> vsyncToggle;
    Ref<UIToggle> reduceMotionToggle;
    Ref<UIToggle> colourSafeToggle;
    Ref<UIText> languageText; ///< shows the chosen language
    Ref<UIText> textSizeText; ///< shows the chosen text size
    /// The text sizes offered, in percent.
    static constexpr int kTextSizes[] = {100, 125, 150};

    /// Click; fades the screen in.
    void Open();
    /// Click; fades the screen out.
    void Close();
    /// Stores and applies the fullscreen setting.
    void SetFullscreen(bool on);
    /// Stores and applies the vsync setting.
    void SetVsync(bool on);
    /// Stores reduced motion (no shakes, no flashes).
    void SetReduceMotion(bool on);
    /// Stores the colour-safe damage colours.
    void SetColourSafeDamage(bool on);
    /// Click: the next language ("system", then each shipped one), stored and shown at once.
    void NextLanguage();
    /// Click: the next text size (100, 125, 150 %), stored and applied at once.
    void NextTextSize();
    /// Every key and gamepad binding back to its default.
    void ResetControls();
    /// Applies the stored fullscreen and vsync settings to the window (once vsync per launch).
    static void applyStoredDisplay();

    void onStart() override;

    static void reflect(TypeBuilder<UISettingsPanel>& t) {
        t.field("Panel", &UISettingsPanel::Panel)
            .field("fullscreenToggle", &UISettingsPanel::fullscreenToggle)
            .field("vsyncToggle", &UISettingsPanel::vsyncToggle)
            .field("reduceMotionToggle", &UISettingsPanel::reduceMotionToggle)
            .field("colourSafeToggle", &UISettingsPanel::colourSafeToggle)
            .field("languageText", &UISettingsPanel::languageText)
            .field("textSizeText", &UISettingsPanel::textSizeText)
            .op("Open", &UISettingsPanel::Open)
            .op("Close", &UISettingsPanel::Close)
            .op("SetFullscreen", &UISettingsPanel::SetFullscreen)
            .op("SetVsync", &UISettingsPanel::SetVsync)
            .op("SetReduceMotion", &UISettingsPanel::SetReduceMotion)
            .op("SetColourSafeDamage", &UISettingsPanel::SetColourSafeDamage)
            .op("NextLanguage", &UISettingsPanel::NextLanguage)
            .op("NextTextSize", &UISettingsPanel::NextTextSize)
            .op("ResetControls", &UISettingsPanel::ResetControls);
    }

  private:
    void refreshLabels();
    void showChoices();
};

} // namespace wr

/*
 * Connects the controls of the settings screen with the settings store and the systems that use
 * the values. onStart() fills the toggles from the current state, and the setters store and save a
 * value, then apply it where a running system needs telling. The language and text size buttons
 * step through a list and redraw their texts through showChoices(), while refreshLabels() redraws
 * the key bindings. applyStoredDisplay() is static, so the window can be set up without a panel.
 */
#include "ui/settings/UISettingsPanel.h"

#include "economy/SettingsKeys.h"
#include "effects/FadeShorthand.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/ProcessState.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Tr.h"
#include "platform/text/Translations.h"
#include "platform/ui/UiSystem.h"
#include "ui/settings/UIBindingButton.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace wr {
namespace {

/// Vsync is applied once per launch (the window keeps it across scenes).
struct VsyncSlot {
    // Holds what setVsync() returned, so a false result lets the next call of applyStoredDisplay()
    // try again.
    bool applied = false;
};

} // namespace

void UISettingsPanel::applyStoredDisplay() {
    SettingsStore& s = SettingsStore::current();
    RenderSystem* r = RenderSystem::current();
    if (!r || !r->windowed()) return;
    // Only a choice made on this screen changes the window; otherwise --fullscreen decides.
    if (s.hasKey(kFullscreenKey)) {
        bool full = s.getInt(kFullscreenKey, 0) != 0;
        // The mode is switched only when it differs from the window's present one.
        if (r->fullscreen() != full) r->setFullscreen(full);
    }
    if (!ProcessState::of<VsyncSlot>().applied)
        ProcessState::of<VsyncSlot>().applied = r->setVsync(s.getInt(kVsyncKey, 1) != 0);
}

void UISettingsPanel::onStart() {
    SettingsStore& s = SettingsStore::current();
    RenderSystem* r = RenderSystem::current();
    // A real window's state wins over the stored value, since the two can differ while no choice
    // has been stored. The store decides when there is no window.
    bool full = r && r->windowed() ? r->fullscreen() : s.getInt(kFullscreenKey, 0) != 0;
    // Set without notifying: a notification that reached SetFullscreen() would store the key, and
    // applyStoredDisplay() would then take it for the player's choice.
    if (fullscreenToggle) fullscreenToggle->setIsOnWithoutNotify(full);
    if (vsyncToggle) vsyncToggle->setIsOnWithoutNotify(s.getInt(kVsyncKey, 1) != 0);
    if (reduceMotionToggle)
        reduceMotionToggle->setIsOnWithoutNotify(Keys::reduce_motion.get() == 1);
    if (colourSafeToggle)
        colourSafeToggle->setIsOnWithoutNotify(Keys::colour_safe_damage.get() == 1);
    showChoices();
}

void UISettingsPanel::Open() {
    Audio::playEffect("click");
    // Refreshed before the fade, so the screen appears with the bindings as they are now.
    refreshLabels();
    if (Panel) fadeShorthand(true, Panel.get(), gameObject());
}

void UISettingsPanel::Close() {
    Audio::playEffect("click");
    if (Panel) fadeShorthand(false, Panel.get(), gameObject());
}

void UISettingsPanel::SetFullscreen(bool on) {
    // From now on the key exists, so applyStoredDisplay() follows it in place of the launch
    // option.
    SettingsStore::current().setInt(kFullscreenKey, on ? 1 : 0);
    SettingsStore::current().save();
    if (RenderSystem* r = RenderSystem::current()) r->setFullscreen(on);
}

void UISettingsPanel::SetVsync(bool on) {
    SettingsStore::current().setInt(kVsyncKey, on ? 1 : 0);
    SettingsStore::current().save();
    if (RenderSystem* r = RenderSystem::current()) r->setVsync(on);
}

void UISettingsPanel::SetReduceMotion(bool on) {
    Keys::reduce_motion.set(on ? 1 : 0);
    SettingsStore::current().save();
}

void UISettingsPanel::SetColourSafeDamage(bool on) {
    Keys::colour_safe_damage.set(on ? 1 : 0);
    SettingsStore::current().save();
}

void UISettingsPanel::NextLanguage() {
    Audio::playEffect("click");
    // The system choice comes first, so it is also where the cycle wraps to.
    std::vector<std::string> codes{Translations::kSystem};
    for (const Language& l : Translations::shipped())
        codes.emplace_back(l.code);
    std::string now = Keys::language.get();
    auto it = std::find(codes.begin(), codes.end(), now);
    // The last language and a stored code that is no longer in the list both lead back to the
    // system choice.
    std::string next = it == codes.end() || it + 1 == codes.end() ? codes.front() : *(it + 1);
    Keys::language.set(next);
    SettingsStore::current().save();
    if (Translations* t = Translations::current()) t->setLanguage(next);
    showChoices();
    refreshLabels();
}

void UISettingsPanel::NextTextSize() {
    Audio::playEffect("click");
    int now = Keys::text_size.get();
    const int* end = std::end(kTextSizes);
    const int* it = std::find(std::begin(kTextSizes), end, now);
    // 100 becomes 125, 150 wraps to 100, and a stored value not offered, such as 110, also gives
    // 100. The test for the end must come first, as stepping past it is invalid.
    int next = it == end || it + 1 == end ? kTextSizes[0] : *(it + 1);
    Keys::text_size.set(next);
    SettingsStore::current().save();
    // The cast comes before the division, so 125 gives 1.25 and not 1.
    if (auto* ui = engine().system<UiSystem>()) ui->setTextScale(static_cast<float>(next) / 100.0f);
    showChoices();
}

void UISettingsPanel::showChoices() {
    if (languageText) {
        const Translations* t = Translations::current();
        std::string code = Keys::language.get();
        bool system = code == Translations::kSystem;
        // For the system choice the name shown is that of the language in use; without a
        // Translations object the stored code itself is shown.
        std::string shown = system && t ? t->active() : code;
        // Stays the bare code when no shipped language matches.
        std::string name = shown;
        for (const Language& l : Translations::shipped())
            if (l.code == shown) name = tr(l.name);
        languageText->text = system ? tr("System ({1})", {name}) : name;
    }
    if (textSizeText) textSizeText->text = std::to_string(Keys::text_size.get()) + " %";
}

void UISettingsPanel::ResetControls() {
    Audio::playEffect("click");
    Input::bindings().resetToDefaults();
    Input::padBindings().resetToDefaults();
    SettingsStore::current().save();
    // The reset goes past the binding buttons, so their labels have to be rewritten here.
    refreshLabels();
}

void UISettingsPanel::refreshLabels() {
    // Without a Panel the buttons are looked for below this object.
    GameObject* root = Panel ? Panel.get() : &gameObject();
    for (UIBindingButton* b : root->getComponentsInChildren<UIBindingButton>(true))
        if (b->label) b->label->text = b->bindingText();
}

WR_REGISTER_COMPONENT(UISettingsPanel);

} // namespace wr

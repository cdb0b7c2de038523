#include "ui/settings/UISettingsPanel.h"

#include "effects/FadeShorthand.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/ProcessState.h"
#include "platform/settings/SettingsStore.h"
#include "ui/settings/UIBindingButton.h"

namespace wr {
namespace {

/// Vsync is applied once per launch (the window keeps it across scenes).
struct VsyncSlot {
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
        if (r->fullscreen() != full) r->setFullscreen(full);
    }
    if (!ProcessState::of<VsyncSlot>().applied)
        ProcessState::of<VsyncSlot>().applied = r->setVsync(s.getInt(kVsyncKey, 1) != 0);
}

void UISettingsPanel::onStart() {
    SettingsStore& s = SettingsStore::current();
    RenderSystem* r = RenderSystem::current();
    bool full = r && r->windowed() ? r->fullscreen() : s.getInt(kFullscreenKey, 0) != 0;
    if (fullscreenToggle) fullscreenToggle->setIsOnWithoutNotify(full);
    if (vsyncToggle) vsyncToggle->setIsOnWithoutNotify(s.getInt(kVsyncKey, 1) != 0);
}

void UISettingsPanel::Open() {
    Audio::playEffect("click");
    refreshLabels();
    if (Panel) fadeShorthand(true, Panel.get(), gameObject());
}

void UISettingsPanel::Close() {
    Audio::playEffect("click");
    if (Panel) fadeShorthand(false, Panel.get(), gameObject());
}

void UISettingsPanel::SetFullscreen(bool on) {
    SettingsStore::current().setInt(kFullscreenKey, on ? 1 : 0);
    SettingsStore::current().save();
    if (RenderSystem* r = RenderSystem::current()) r->setFullscreen(on);
}

void UISettingsPanel::SetVsync(bool on) {
    SettingsStore::current().setInt(kVsyncKey, on ? 1 : 0);
    SettingsStore::current().save();
    if (RenderSystem* r = RenderSystem::current()) r->setVsync(on);
}

void UISettingsPanel::ResetControls() {
    Audio::playEffect("click");
    Input::bindings().resetToDefaults();
    Input::padBindings().resetToDefaults();
    SettingsStore::current().save();
    refreshLabels();
}

void UISettingsPanel::refreshLabels() {
    GameObject* root = Panel ? Panel.get() : &gameObject();
    for (UIBindingButton* b : root->getComponentsInChildren<UIBindingButton>(true))
        if (b->label) b->label->text = b->bindingText();
}

WR_REGISTER_COMPONENT(UISettingsPanel);

} // namespace wr

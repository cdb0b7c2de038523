/*
 * Carries PanelLink's calls to the scene's GUIManager, which is looked up anew on each call.
 * Without a controller the commands do nothing and the two queries give fixed answers. Some calls
 * go through the controller's fades, while others set a panel's active flag directly and take
 * effect at once.
 */
#include "core/PanelLink.h"

#include "ui/GUIManager.h"

namespace wr {
namespace {
// Calls `op` on the panel controller when the scene has one.
template <class Op> void withPanels(Op op) {
    if (GUIManager* gui = GUIManager::Instance.get()) op(*gui);
}

// Sets the flag without consulting the fader, and leaves unset or inactive panels alone.
void switchOff(const Ref<GameObject>& panel) {
    if (panel && panel->activeSelf()) panel->setActive(false);
}
} // namespace

void PanelLink::setBtnSkip(bool v) {
    withPanels([v](GUIManager& gui) { gui.setBtnSkip(v); });
}

void PanelLink::setBtnSkipAtOnce(bool active) {
    withPanels([active](GUIManager& gui) {
        if (gui.BtnSkip && gui.BtnSkip->activeSelf() != active) gui.BtnSkip->setActive(active);
    });
}

// One of the two control groups is enough. Without a controller the answer is true; with one, an
// unset panel counts as hidden.
bool PanelLink::controlsShown() {
    GUIManager* gui = GUIManager::Instance.get();
    if (!gui) return true;
    auto shown = [](const Ref<GameObject>& p) { return p && p->activeSelf(); };
    return shown(gui->botomButton) || shown(gui->OptionSlash);
}

void PanelLink::closeRateUs() {
    withPanels([](GUIManager& gui) { gui.SetPn(gui.RateUs.get(), false); });
}

void PanelLink::hideSpeedLine() {
    withPanels([](GUIManager& gui) { switchOff(gui.SpeedLine); });
}

void PanelLink::hideDrivingButtons() {
    withPanels([](GUIManager& gui) { switchOff(gui.botomButton); });
}

void PanelLink::hideSpecialSkillPanel() {
    withPanels([](GUIManager& gui) { switchOff(gui.SpecialSkillLeftSplash); });
}

bool PanelLink::specialSkillPanelShown() {
    GUIManager* gui = GUIManager::Instance.get();
    // Tests activeInHierarchy, unlike controlsShown, so a panel switched on under an inactive
    // parent counts as not shown.
    return gui && gui->SpecialSkillLeftSplash && gui->SpecialSkillLeftSplash->activeInHierarchy();
}

void PanelLink::setisCuping(bool iscuping) {
    withPanels([iscuping](GUIManager& gui) { gui.setisCuping(iscuping); });
}

void PanelLink::isEnableCup(bool isEnable) {
    withPanels([isEnable](GUIManager& gui) { gui.isEnableCup(isEnable); });
}

} // namespace wr

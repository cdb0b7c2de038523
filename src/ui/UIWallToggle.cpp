/*
 * Compares the check box with the stored flag at start, on enabling and on every update,
 * correcting the box when they differ, never the flag.
 */
#include "ui/UIWallToggle.h"

#include "economy/SettingsKeys.h"

namespace wr {

void UIWallToggle::onStart() {
    if (!toggle) toggle.reset(gameObject().getComponent<UIToggle>());
    showStored();
}

void UIWallToggle::onEnable() {
    showStored();
}

void UIWallToggle::onUpdate() {
    showStored();
}

void UIWallToggle::showStored() {
    bool hasWall = Keys::ishaswall.get() == 1;
    if (toggle && toggle->isOn != hasWall) toggle->setIsOnWithoutNotify(hasWall);
}

WR_REGISTER_COMPONENT(UIWallToggle);

} // namespace wr

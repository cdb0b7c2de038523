/*
 * Sets and clears GUIManager's isCuping mark; while it is set, OnEnableCup ignores further trophy
 * events.
 */
#include "ui/UICupAnimation.h"

#include "ui/GUIManager.h"

namespace wr {

void UICupAnimation::Begin() {
    if (GUIManager* gui = GUIManager::Instance.get()) gui->setisCuping(true);
}

void UICupAnimation::End() {
    GUIManager* gui = GUIManager::Instance.get();
    if (!gui) return;
    gui->setisCuping(false);
    gui->isEnableCup(false);
}

WR_REGISTER_COMPONENT(UICupAnimation);

} // namespace wr

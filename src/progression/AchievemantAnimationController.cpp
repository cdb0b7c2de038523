/*
 * Passes the start and end of the trophy clip on to the GUIManager instance, and does nothing
 * while there is none.
 */
#include "progression/AchievemantAnimationController.h"

#include "ui/GUIManager.h"

namespace wr {

void AchievemantAnimationController::SetOnisCup() {
    if (GUIManager* gui = GUIManager::Instance.get()) gui->setisCuping(true);
}

void AchievemantAnimationController::setOffisCup() {
    GUIManager* gui = GUIManager::Instance.get();
    if (!gui) return;
    gui->setisCuping(false);
    gui->isEnableCup(false);
}

WR_REGISTER_COMPONENT(AchievemantAnimationController);

} // namespace wr

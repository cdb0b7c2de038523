/*
 * Forwards both operations to the static PanelLink and keeps no state; the end hook clears the
 * mark before disabling.
 */
#include "progression/AchievemantAnimationController.h"

#include "core/PanelLink.h"

namespace wr {

void AchievemantAnimationController::SetOnisCup() {
    PanelLink::setisCuping(true);
}

void AchievemantAnimationController::setOffisCup() {
    PanelLink::setisCuping(false);
    PanelLink::isEnableCup(false);
}

WR_REGISTER_COMPONENT(AchievemantAnimationController);

} // namespace wr

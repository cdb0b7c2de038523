/*
 * Polls the achievement records on each update and switches the star to match, so a reward
 * collected elsewhere clears it without an event being sent here.
 */
#include "progression/UIBtnAchievement.h"

#include "progression/AchievementController.h"

namespace wr {

bool UIBtnAchievement::somethingToCollect() {
    for (const AchievementScriptObjectable* a : AchievementController::Instance()->ALLAchie)
        if (a->IsEndMission() && !a->IsGivedGift()) return true;
    return false;
}

void UIBtnAchievement::onUpdate() {
    if (!star) return;
    bool on = somethingToCollect();
    if (star->activeSelf() != on) star->setActive(on);
}

WR_REGISTER_COMPONENT(UIBtnAchievement);

} // namespace wr

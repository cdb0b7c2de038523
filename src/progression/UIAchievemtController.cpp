/*
 * Fills the achievement list once at start. The entry template is instantiated under this object
 * for each record in ALLAchie, then named, placed and handed its record.
 */
#include "progression/UIAchievemtController.h"

#include "platform/runtime/Log.h"
#include "progression/AchievementController.h"
#include "progression/BtnAchievement.h"

namespace wr {

void UIAchievemtController::onStart() {
    const auto& all = AchievementController::Instance()->ALLAchie;
    for (const AchievementScriptObjectable* record : all) {
        GameObject* entry = engine().instantiate(prefBtnAchie, &gameObject());
        BtnAchievement* button = entry ? entry->getComponent<BtnAchievement>() : nullptr;
        if (!button) {
            logError("UIAchievemtController: prefBtnAchie \"" + prefBtnAchie.path +
                     "\" gives no BtnAchievement");
            // The entries share one template, so a failure here would likely repeat for the
            // remaining records; the list stops after one message.
            return;
        }
        entry->setName(record->id); // scripts and tests reach an entry by its achievement
        Vec3 p = entry->transform().localPosition();
        entry->transform().setLocalPosition({p.x, p.y, 0});
        entry->transform().setLocalScale({1, 1, 1});
        button->AllAchis = all;
        button->setonStart(*record);
    }
}

WR_REGISTER_COMPONENT(UIAchievemtController);

} // namespace wr

#include "progression/AchievementController.h"

#include "core/EventDispatcher.h"
#include "economy/Catalogue.h"
#include "progression/AchievementProgress.h"

namespace wr {

void AchievementController::onCreate() {
    PersistentSingleton::onCreate();
    ALLAchie = Catalogue::current().achievements();
}

// Records may have passed a target while no check ran (kept from before a target existed).
void AchievementController::onStart() {
    CheckAchievement();
}

void AchievementController::CheckAchievement() {
    isChecking = true;
    for (const AchievementScriptObjectable* a : ALLAchie) {
        if (a->IsEndMission()) continue;
        auto progress = progressOf(*a);
        if (!progress || !(progress->target < progress->current)) continue;
        a->setIsEndMission(true);
        PostEvent(this, EventID::OnActiveEffectAchievement);
    }
    isChecking = false;
}

WR_REGISTER_COMPONENT(AchievementController);

} // namespace wr

#include "progression/AchievementController.h"

namespace wr {

// Placeholder made for the rider's calls: the check of the records against the targets comes
// with the achievements themselves.
void AchievementController::CheckAchievement() {
    isChecking = true;
    isChecking = false;
}

WR_REGISTER_COMPONENT(AchievementController);

} // namespace wr

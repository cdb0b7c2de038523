#pragma once
// Checks the best records against the achievement targets whenever the rider updates one; a
// reached target is stored once and announced with OnActiveEffectAchievement (the trophy).
#include "core/PersistentSingleton.h"
#include "economy/AchievementScriptObjectable.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class AchievementController : public PersistentSingleton<AchievementController> {
  public:
    std::vector<const AchievementScriptObjectable*> ALLAchie;
    bool isChecking = false;

    /// Marks reached every open achievement whose target is strictly below its record, with
    /// one OnActiveEffectAchievement per achievement reached.
    void CheckAchievement();

    /// Takes the catalogue's achievements.
    void onCreate() override;
    /// Checks once, for records that passed a target while nothing checked.
    void onStart() override;
};

} // namespace wr

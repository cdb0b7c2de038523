#pragma once
// Checks the best records against the achievement targets whenever the rider updates one.
#include "core/PersistentSingleton.h"
#include "economy/AchievementScriptObjectable.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class AchievementController : public PersistentSingleton<AchievementController> {
  public:
    std::vector<const AchievementScriptObjectable*> ALLAchie;
    bool isChecking = false;

    /// Checks every achievement not yet reached against its record.
    void CheckAchievement();
};

} // namespace wr

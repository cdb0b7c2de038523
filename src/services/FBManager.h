#pragma once
// Reports named app events to the analytics service.
#include "core/PersistentSingleton.h"

#include <string>

namespace wr {

class FBManager : public PersistentSingleton<FBManager> {
  public:
    /// A level restart: "Re_LevelUnlock_" + level name (no analytics service is connected yet).
    virtual void FollowResetLevel(const std::string& CurrentLevel) { (void)CurrentLevel; }
};

} // namespace wr

#pragma once
// Reports named app events to the analytics service.
#include "core/PersistentSingleton.h"

#include <string>

namespace wr {

class FBManager : public PersistentSingleton<FBManager> {
  public:
    /// A level restart: "Re_LevelUnlock_" + level name (no analytics service is connected yet).
    virtual void FollowResetLevel(const std::string& CurrentLevel) { (void)CurrentLevel; }
    /// A rewarded video requested: the event named `TypeVideo` with value 1 (no analytics
    /// service is connected yet).
    virtual void FollowWatchVideo(const std::string& TypeVideo) { (void)TypeVideo; }
    /// A vehicle or skin bought with gold: "Buy_" + NowLevel + "_" + storeItem with value 1
    /// (no analytics service is connected yet).
    virtual void FollowChitieu(const std::string& NowLevel, const std::string& storeItem) {
        (void)NowLevel;
        (void)storeItem;
    }
    /// A map bought with gold: "LevelUnlock_" + the number of its id (no analytics service is
    /// connected yet).
    virtual void LogLevelUnLockEvent(const std::string& levelUnLock) { (void)levelUnLock; }
};

} // namespace wr

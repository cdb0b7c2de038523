#pragma once
// Reports named app events to the analytics service: map unlocks, purchases, rewarded
// videos, the wall switch and level restarts. The app is activated at start and on resume.
#include "core/PersistentSingleton.h"

#include <string>

namespace wr {

class FBManager : public PersistentSingleton<FBManager> {
  public:
    /// A map bought with gold: "LevelUnlock_" + the map id's part after its first "_" (up to
    /// the next one), with "Unlock" = the whole id.
    virtual void LogLevelUnLockEvent(const std::string& levelUnLock);
    /// A vehicle or skin bought with gold: "Buy_" + NowLevel + "_" + storeItem, value 1.
    virtual void FollowChitieu(const std::string& NowLevel, const std::string& storeItem);
    /// A rewarded video requested: the event named `TypeVideo`, value 1.
    virtual void FollowWatchVideo(const std::string& TypeVideo);
    /// The wall switch: the event named `Checkwall`, value 1.
    virtual void FollowCheckWall(const std::string& Checkwall);
    /// A level restart: "Re_LevelUnlock_" + level name, value 1.
    virtual void FollowResetLevel(const std::string& CurrentLevel);

    void onStart() override;
    void onAppPause(bool paused) override;

  private:
    void activate();
};

} // namespace wr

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
    /// The wall option changed: `label` is "Wall:" + level + "_true" or "_false" (no analytics
    /// service is connected yet).
    virtual void FollowCheckWall(const std::string& label) { (void)label; }
};

} // namespace wr

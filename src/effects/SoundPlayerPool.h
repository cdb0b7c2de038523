#pragma once
// Idle pooled sound players, grouped by object name. Taking reuses the oldest idle player of
// the template's group or makes a new one; a group that already holds its full count of idle
// players refuses a push.
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace wr {

class SoundPlayerInstance;

class SoundPlayerPool : public std::enable_shared_from_this<SoundPlayerPool> {
  public:
    /// Idle players kept per group; more are refused on return.
    static constexpr size_t kMaxIdlePerGroup = 32;

    /// An idle player made from `t` (activated), else a new copy of `t` that survives scene
    /// loads; nullptr when the template cannot be copied or carries no player.
    SoundPlayerInstance* take(const Template& t);
    /// Parks `player` (deactivated) in its group; false when the group is full.
    bool push(SoundPlayerInstance& player);
    /// Idle players of the group `name`.
    size_t idleCount(const std::string& name) const;

  private:
    std::map<std::string, std::deque<Ref<SoundPlayerInstance>>> idle_;
    std::map<std::string, std::string> groupOfTemplate_; // template path -> object name
};

} // namespace wr

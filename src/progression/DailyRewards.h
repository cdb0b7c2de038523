#pragma once
// The daily-reward calendar: one reward may be claimed per day; the next day advances the
// calendar, a missed day or the day after the last one starts it again at day 1. The claim
// state lives in the settings ("LastReward", "LastRewardTime", "DebugTime").
#include "economy/Reward.h"
#include "platform/runtime/Reflect.h"
#include "progression/DailyRewardsCore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wr {

class DailyRewards : public DailyRewardsCore<DailyRewards> {
  public:
    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
    static constexpr const char* LAST_REWARD = "LastReward";
    static constexpr const char* DEBUG_TIME = "DebugTime";

    std::vector<const Reward*> rewards; ///< day 1 first; the catalogue's calendar when empty
    std::optional<DateTime> lastRewardTime;
    int32_t availableReward = 0; ///< the day that may be claimed now, 0 when none
    int32_t lastReward = 0;      ///< the last claimed day
    bool keepOpen = true;
    std::function<void(int32_t day)> onClaimPrize;
    int64_t debugTime = 0; ///< whole hours added to the clock (development aid)

    /// Starts the clock from the device and works out today's reward.
    void InitializeTimer();
    /// `debugTime` from "DebugTime".
    void LoadDebugTime();
    /// Works out `availableReward` from the last claim and `now`.
    void CheckRewards();
    /// Claims `availableReward`: tells `onClaimPrize` and stores the claim. A second claim on
    /// the same day logs an error and changes nothing.
    void ClaimPrize();
    /// The reward of `day` (1-based), or nullptr outside the calendar.
    const Reward* GetReward(int32_t day) const;
    /// Ticks left until the next claim (0 or less: claimable).
    int64_t GetTimeDifference() const;
    /// `now` shifted by `debugTime`.
    DateTime shiftedNow() const { return now.plusHours(debugTime); }

    void onCreate() override;
    void onStart() override;
    /// Advances `now` by the frame's real time.
    void onUpdate() override;
    void onAppPause(bool paused) override;

    static void reflect(TypeBuilder<DailyRewards>& t) {
        t.field("keepOpen", &DailyRewards::keepOpen)
            .field("isSingleton", &DailyRewards::isSingleton);
    }

  private:
    void startOver(const char* why);
};

} // namespace wr

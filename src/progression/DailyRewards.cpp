/*
 * Decides which calendar day may be claimed by comparing the stored time of the last claim with a
 * running clock. InitializeTimer has to set the clock before CheckRewards derives availableReward
 * and lastReward from the settings. ClaimPrize writes those settings, tells the listener and
 * checks again, so the settings stay the source of the claim state.
 */
#include "progression/DailyRewards.h"

#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/Log.h"

#include <cmath>

namespace wr {
namespace {

constexpr double kHoursPerDay = 24.0;

double hoursBetween(const DateTime& later, const DateTime& earlier) {
    return static_cast<double>(ticksBetween(later, earlier)) /
           static_cast<double>(DateTime::kTicksPerHour);
}

} // namespace

void DailyRewards::onCreate() {
    DailyRewardsCore::onCreate();
    if (rewards.empty()) rewards = Catalogue::current().dailyRewards();
}

void DailyRewards::onStart() {
    InitializeTimer();
}

// The calendar's clock runs on also while its window is closed, so the window always opens on
// the right time.
void DailyRewards::onUpdate() {
    TickTime();
}

void DailyRewards::onAppPause(bool paused) {
    // The base takes the device clock again on resume, so it has to run before the check.
    DailyRewardsCore::onAppPause(paused);
    CheckRewards();
}

void DailyRewards::InitializeTimer() {
    now = WallClock::now();
    isInitialized = true;
    // With a connection error the listener gets the message and no reward is worked out, though
    // the clock already runs.
    if (isErrorConnect) {
        if (onInitialize) onInitialize(true, errorMessage);
        return;
    }
    LoadDebugTime();
    CheckRewards();
    if (onInitialize) onInitialize(false, {});
}

void DailyRewards::LoadDebugTime() {
    debugTime = Keys::DebugTime.get();
}

void DailyRewards::CheckRewards() {
    std::string stored = Keys::LastRewardTime.get();
    lastReward = Keys::LastReward.get();
    if (stored.empty()) {
        lastRewardTime.reset();
        availableReward = 1;
        return;
    }
    lastRewardTime = DateTime::parseIso(stored);
    if (!lastRewardTime) {
        logError(std::string("DailyRewards: settings key \"") + LAST_REWARD_TIME + "\" holds \"" +
                 stored + "\", not a time; the calendar starts again at day 1");
        startOver(" Prize reset ");
        return;
    }
    double elapsed = hoursBetween(shiftedNow(), *lastRewardTime);
    log(" Last claim was " + std::to_string(static_cast<long long>(elapsed)) + " hours ago.");
    // Whole days, cut off: 23.9 hours give 0 (nothing to claim yet), 24 to just under 48 give 1
    // (the next day), and 48 or more start over.
    auto days = static_cast<long long>(std::abs(elapsed) / kHoursPerDay);
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // After the last day the calendar wraps: with 7 rewards and lastReward 7, day 1 is offered
        // and lastReward 0 leaves no tile claimed.
        if (lastReward == static_cast<int32_t>(rewards.size())) {
            availableReward = 1;
            lastReward = 0;
            return;
        }
        availableReward = lastReward + 1;
        log(" Player can claim prize " + std::to_string(availableReward));
    } else {
        startOver(" Prize reset ");
    }
}

void DailyRewards::startOver(const char* why) {
    availableReward = 1;
    lastReward = 0;
    log(why);
}

void DailyRewards::ClaimPrize() {
    if (availableReward > 0) {
        // The claim is stored before the prize is paid: the payment's save writes both at once.
        Keys::LastReward.set(availableReward);
        // The shifted time is stored together with debugTime, so that a later start measures the
        // claim against the same shifted clock.
        Keys::LastRewardTime.set(shiftedNow().toIso());
        Keys::DebugTime.set(static_cast<int32_t>(debugTime));
        if (onClaimPrize) onClaimPrize(availableReward);
        log(" Reward [" + std::to_string(availableReward) + "] Claimed!");
        SettingsStore::current().save();
    } else {
        logError("Error! The player is trying to claim the same reward twice.");
    }
    // The claim just stored is zero days old, so this sets availableReward to 0 and a second press
    // ends in the error above.
    CheckRewards();
}

const Reward* DailyRewards::GetReward(int32_t day) const {
    if (day < 1 || day > static_cast<int32_t>(rewards.size())) return nullptr;
    return rewards[static_cast<size_t>(day - 1)];
}

int64_t DailyRewards::GetTimeDifference() const {
    DateTime last = lastRewardTime.value_or(DateTime{});
    // Last claim plus 24 hours minus the shifted clock: a claim 20 hours ago leaves 4 hours, one
    // 25 hours ago gives minus 1 hour.
    return ticksBetween(last, now) - debugTime * DateTime::kTicksPerHour +
           24 * DateTime::kTicksPerHour;
}

WR_REGISTER_COMPONENT(DailyRewards);

} // namespace wr

/*
 * Keeps launch, day and play-time counters directly in the settings store, with no copies in
 * members, so each read and write goes to the store. A launch is counted once at set-up, which
 * also rolls the daily counters over when the date differs. After that each frame adds its time to
 * both play-time totals.
 */
#include "services/LocalAnalytic.h"

#include "economy/SettingsKeys.h"
#include "platform/clock/WallClock.h"
#include "platform/runtime/Log.h"

namespace wr {

float LocalAnalytic::timeInGame() const {
    return Keys::KORVID_APP_TIME_KEY.get();
}
void LocalAnalytic::settimeInGame(float seconds) const {
    Keys::KORVID_APP_TIME_KEY.set(seconds);
}
float LocalAnalytic::timeInGameToDay() const {
    return Keys::KORVID_APP_TIME_IN_DAY_KEY.get();
}
void LocalAnalytic::settimeInGameToDay(float seconds) const {
    Keys::KORVID_APP_TIME_IN_DAY_KEY.set(seconds);
}
int32_t LocalAnalytic::logAppNumber() const {
    return Keys::KORVID_LOG_APP_NUMBER_KEY.get();
}
void LocalAnalytic::setlogAppNumber(int32_t n) const {
    Keys::KORVID_LOG_APP_NUMBER_KEY.set(n);
}
int32_t LocalAnalytic::logAppNumberInDay() const {
    return Keys::KORVID_LOG_APP_NUMBER_IN_DAY_KEY.get();
}
void LocalAnalytic::setlogAppNumberInDay(int32_t n) const {
    Keys::KORVID_LOG_APP_NUMBER_IN_DAY_KEY.set(n);
}
int32_t LocalAnalytic::logAppDay() const {
    return Keys::KORVID_LOG_APP_DAY_KEY.get();
}
void LocalAnalytic::setlogAppDay(int32_t n) const {
    Keys::KORVID_LOG_APP_DAY_KEY.set(n);
}
std::string LocalAnalytic::LastDayValue() const {
    return Keys::KORVID_LAST_DAY_KEY.get();
}
void LocalAnalytic::setLastDayValue(const std::string& day) const {
    Keys::KORVID_LAST_DAY_KEY.set(day);
}

// Relies on CountLaunch having run: the first launch of a day leaves 1 here, the second 2.
bool LocalAnalytic::IsFirstPlayInDay() const {
    return logAppNumberInDay() == 1;
}

void LocalAnalytic::CountLaunch() const {
    setlogAppNumber(logAppNumber() + 1);
    std::string today = WallClock::now().localDate();
    log("Day string: " + today);
    // Any different date starts a new day, an earlier one included. With 7 launches, 3 days and 2
    // launches today stored, a launch on a new date leaves 8, 4 and 1.
    if (today != LastDayValue()) {
        setLastDayValue(today);
        setlogAppDay(logAppDay() + 1);
        // Zero, not 1, because the increment after this block counts the current launch.
        setlogAppNumberInDay(0);
        settimeInGameToDay(0);
    }
    setlogAppNumberInDay(logAppNumberInDay() + 1);
}

void LocalAnalytic::onUpdate() {
    float dt = engine().time().deltaTime;
    // Frames in which game time stands still write nothing to the settings.
    if (dt <= 0) return;
    settimeInGame(timeInGame() + dt);
    settimeInGameToDay(timeInGameToDay() + dt);
}

WR_REGISTER_COMPONENT(LocalAnalytic);

} // namespace wr

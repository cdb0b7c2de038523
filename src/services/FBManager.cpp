/*
 * Builds event names from the strings callers pass in and hands them to the current analytics
 * service, keeping no state of its own. Activation runs on start and again on each return from
 * pause. The Follow methods go through one counting helper, while a map unlock is sent with the
 * map id attached.
 */
#include "services/FBManager.h"

#include "platform/analytics/AnalyticsService.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"

namespace wr {
namespace {

void countEvent(const std::string& name) {
    AnalyticsService::current().logEvent(name, 1.0, {});
}

} // namespace

void FBManager::activate() {
    AnalyticsService& service = AnalyticsService::current();
    // Activation repeats during a session, so initialisation is skipped once the service reports
    // it done; it has to come before activateApp.
    if (!service.isInitialized()) service.initialize();
    service.activateApp();
}

void FBManager::onStart() {
    activate();
}

void FBManager::onAppPause(bool paused) {
    // The call with true, when the app goes into pause, sends nothing.
    if (!paused) activate();
}

void FBManager::LogLevelUnLockEvent(const std::string& levelUnLock) {
    auto first = levelUnLock.find('_');
    std::string number;
    if (first == std::string::npos) {
        logWarning("FBManager: map id \"" + levelUnLock +
                   "\" has no \"_\"; the whole id names "
                   "the unlock event");
        number = levelUnLock;
    } else {
        // The number is the text between the first two underscores, or all after the first when
        // there is no second: "Map_12_3" gives "12" and "Map_7" gives "7".
        auto second = levelUnLock.find('_', first + 1);
        number = levelUnLock.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                           : second - first - 1);
    }
    AnalyticsService::current().logEvent("LevelUnlock_" + number, std::nullopt,
                                         {{"Unlock", levelUnLock}});
}

void FBManager::FollowChitieu(const std::string& NowLevel, const std::string& storeItem) {
    countEvent("Buy_" + NowLevel + "_" + storeItem);
}

void FBManager::FollowWatchVideo(const std::string& TypeVideo) {
    countEvent(TypeVideo);
}

void FBManager::FollowCheckWall(const std::string& Checkwall) {
    countEvent(Checkwall);
}

void FBManager::FollowResetLevel(const std::string& CurrentLevel) {
    countEvent("Re_LevelUnlock_" + CurrentLevel);
}

WR_REGISTER_COMPONENT(FBManager);

} // namespace wr

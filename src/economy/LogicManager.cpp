/*
 * Keeps the free-trial flag in the settings as 1 or 0; any other non-zero value also reads as
 * true.
 */
#include "economy/LogicManager.h"

#include "economy/SettingsKeys.h"

namespace wr {

bool LogicManager::isFreeTrial() const {
    return Keys::ISFREETRIAL.get() != 0;
}
void LogicManager::setIsFreeTrial(bool freeTrial) {
    Keys::ISFREETRIAL.set(freeTrial ? 1 : 0);
}

WR_REGISTER_COMPONENT(LogicManager);

} // namespace wr

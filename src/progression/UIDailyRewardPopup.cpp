/*
 * Asks the reward calendar at scene start whether a reward is waiting and, if so, fades the window
 * in.
 */
#include "progression/UIDailyRewardPopup.h"

#include "effects/FadeShorthand.h"
#include "platform/runtime/Log.h"
#include "progression/DailyRewards.h"

namespace wr {

void UIDailyRewardPopup::onStart() {
    if (!window) {
        logError("UIDailyRewardPopup: " + gameObject().path() + ": window is not set");
        return;
    }
    DailyRewards* calendar = DailyRewards::instance();
    // The timer must be initialised before availableReward is read below.
    if (!calendar->isInitialized) calendar->InitializeTimer();
    if (calendar->availableReward > 0) fadeShorthand(true, window.get(), gameObject());
}

WR_REGISTER_COMPONENT(UIDailyRewardPopup);

} // namespace wr

/*
 * Requests a ForCoin rewarded video, and logs a warning when there is no advert service or
 * ShowReward returns false.
 */
#include "ui/start/GoldVideo.h"

#include "platform/runtime/Log.h"
#include "services/AdsManager.h"

namespace wr {

void showGoldVideo() {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) {
        logWarning("gold video: no advert service in this scene");
        return;
    }
    if (!ads->ShowReward(RewardType::ForCoin)) logWarning("gold video: no video is ready");
}

} // namespace wr

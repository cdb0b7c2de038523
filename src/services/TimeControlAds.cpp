/*
 * Keeps one shared pacing object alive across scenes and lets interstitials through unless a timed
 * block or a free trial holds them back.
 */
#include "services/TimeControlAds.h"

#include "economy/LogicManager.h"
#include "platform/runtime/Engine.h"
#include "services/AdsManager.h"

namespace wr {

void TimeControlAds::onCreate() {
    if (instance && instance.get() != this) {
        engine().destroy(gameObject());
        return;
    }
    instance.reset(this);
    owner_ = true;
    engine().dontDestroyOnLoad(gameObject());
}

void TimeControlAds::onDestroy() {
    // A duplicate destroyed in onCreate never became owner, so its end leaves the shared reference
    // alone.
    if (owner_ && instance.get() == this) instance.reset();
}

void TimeControlAds::ShowAds() {
    if (Block || LogicManager::instance()->isFreeTrial()) return;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowIntertitial();
}

void TimeControlAds::DelayAds() {
    startRoutine(blockFor(TimeShow));
}

Routine TimeControlAds::blockFor(float seconds) {
    Block = true;
    // Real time, so slow motion does not lengthen the block.
    co_await Wait::realSeconds(seconds);
    Block = false;
}

WR_REGISTER_COMPONENT(TimeControlAds);

} // namespace wr

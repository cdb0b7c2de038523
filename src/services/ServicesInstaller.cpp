// Every game engine gets the advert manager and the interstitial pacing at start-up, so any
// scene a run starts in can pay through videos and pace interstitials.
#include "services/ServicesInstaller.h"

#include "platform/runtime/Engine.h"
#include "services/AdsManager.h"
#include "services/TimeControlAds.h"

namespace wr {

void installAdServices(Engine& e, const LaunchOptions&) {
    e.createObject("AdsManager").addComponent<AdsManager>();
    e.createObject("TimeControlAds").addComponent<TimeControlAds>();
}

} // namespace wr

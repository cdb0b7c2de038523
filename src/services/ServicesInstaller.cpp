// Every game engine gets the advert manager and the interstitial pacing at start-up, so any
// scene a run starts in can pay through videos and pace interstitials.
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "services/AdsManager.h"
#include "services/TimeControlAds.h"

namespace wr {
namespace {

/// After the advert stand-in and the settings store.
constexpr int kServicesInstallPriority = 900;

[[maybe_unused]] const bool installed =
    Installers::add(kServicesInstallPriority, "services", [](Engine& e, const LaunchOptions&) {
        e.createObject("AdsManager").addComponent<AdsManager>();
        e.createObject("TimeControlAds").addComponent<TimeControlAds>();
    });

} // namespace
} // namespace wr

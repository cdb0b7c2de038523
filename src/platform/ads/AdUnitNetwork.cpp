/*
 * Imitates a load-then-show advert network: loadAd marks a video as loaded, and show uses it up by
 * handing it to AdNetworks::play. Listeners learn of each step through events raised inside these
 * calls or when the advert ends.
 */
#include "platform/ads/AdUnitNetwork.h"

#include "platform/ads/AdNetworks.h"
#include "platform/runtime/Log.h"

namespace wr {

void AdUnitNetwork::initialize(const std::string& appId) {
    if (appId.empty()) logError("ad-unit network: initialised without an application id");
    appId_ = appId;
    initialized_ = true;
}

void RewardBasedVideoAd::loadAd(const AdRequest& request, const std::string& adUnitId) {
    // Recorded before the checks, so failed requests are counted too. A failure leaves loaded_
    // alone: a video loaded earlier can still be shown.
    lastRequest_ = request;
    lastAdUnitId_ = adUnitId;
    loadRequests_ += 1;
    if (!networks_.adUnit().isInitialized()) {
        OnAdFailedToLoad.invoke("the network is not initialised");
        return;
    }
    if (adUnitId.empty()) {
        logError("ad-unit network: rewarded video requested without an ad-unit id");
        OnAdFailedToLoad.invoke("no ad-unit id");
        return;
    }
    if (!networks_.ready()) {
        OnAdFailedToLoad.invoke("no fill");
        return;
    }
    loaded_ = true;
    OnAdLoaded.invoke();
}

void RewardBasedVideoAd::show() {
    if (!loaded_) {
        logWarning("ad-unit network: no rewarded video is loaded");
        return;
    }
    // Cleared before play, because a preset ending raises OnAdClosed inside that call and a
    // listener may load the next video there.
    loaded_ = false;
    OnAdOpening.invoke();
    bool shown = networks_.play(AdKind::RewardedVideo, "ad-unit network", [this](AdShowResult r) {
        if (r == AdShowResult::Finished) OnAdRewarded.invoke(AdReward{});
        OnAdClosed.invoke();
    });
    if (!shown) loaded_ = true; // another advert is on screen: the video stays for later
}

} // namespace wr

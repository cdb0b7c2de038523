/*
 * Starts two advert networks and pays for the videos they show. The ad-unit network answers
 * through listeners added at creation, one for the reward and one for the close, while the
 * placement network answers through a callback given with each show. Both payment paths read
 * currentType, and totalCoinx2 for doubled gold, so these are stored before a video starts.
 */
#include "services/AdsManager.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "platform/runtime/Engine.h"
#include "services/ServiceSettings.h"

namespace wr {

void AdsManager::onCreate() {
    // The first manager stays for the whole game.
    if (Instance && Instance.get() != this) {
        // Returning here leaves owner_ false, which makes onStart and onDestroy skip this
        // duplicate and leave the first manager's listeners and Instance alone.
        engine().destroy(gameObject());
        return;
    }
    Instance.reset(this);
    owner_ = true;
    engine().dontDestroyOnLoad(gameObject());
    // The two networks.
    appID = ServiceKeys::appID.get();
    // Has to be read before the request at the end of this method, which sends it.
    rewardID = ServiceKeys::rewardID.get();
    gameId = ServiceKeys::gameId.get();
    AdNetworks& ads = AdNetworks::current();
    ads.adUnit().initialize(appID);
    ads.placements().initialize(gameId);
    ads.placements().addPlacement(kRewardedPlacement, AdKind::RewardedVideo);
    ads.placements().addPlacement(kInterstitialPlacement, AdKind::Interstitial);
    // The rewarded-video object: a closed video asks for the next, a watched one pays.
    rewardBase = &ads.adUnit().rewardBasedVideo();
    // The paid flag is set by the reward listener, so the end is reported as paid only if the
    // reward arrived before the close.
    closedToken_ = rewardBase->OnAdClosed.addListener([this] {
        OnVideoEnded.invoke(currentType, adUnitPaid_);
        RequestRewardBasedVideo();
    });
    rewardedToken_ = rewardBase->OnAdRewarded.addListener(
        [this](const AdReward&) { HandleRewardBasedVideoRewarded(); });
    // The first video is asked for now, so the first run's end can already offer one.
    RequestRewardBasedVideo();
}

void AdsManager::onStart() {
    if (!owner_) return;
    // The mediation partner's consent.
    MediationConsent& consent = AdNetworks::current().adUnit().consent();
    consent.setConsent(true, kConsentVersion);
    consentMessageVersion = consent.currentConsentMessageVersion();
}

void AdsManager::onDestroy() {
    if (!owner_) return;
    if (rewardBase) {
        // The listeners capture this manager, while the video object belongs to the network and
        // can outlive it.
        rewardBase->OnAdClosed.removeListener(closedToken_);
        rewardBase->OnAdRewarded.removeListener(rewardedToken_);
    }
    if (Instance.get() == this) Instance.reset();
}

void AdsManager::RequestRewardBasedVideo() {
    if (!rewardBase) return;
    AdRequest request;
    request.addMediationExtras(kMediationPartner, {kMediationPlacement1, kMediationPlacement2});
    rewardBase->loadAd(request, rewardID);
}

bool AdsManager::IsRewardLoaded() const {
    return rewardBase && rewardBase->isLoaded();
}

bool AdsManager::ShowReward(RewardType type) {
    currentType = type;
    return showPlacementVideo();
}

bool AdsManager::ShowReward(RewardType type, int32_t totalx2Coin) {
    currentType = type;
    totalCoinx2 = totalx2Coin;
    // The type and amount are stored before this choice because the placement network's video pays
    // from them too.
    if (!IsRewardLoaded()) return showPlacementVideo();
    // Forgets the payment of an earlier video, so closing this one early is reported as unpaid.
    adUnitPaid_ = false;
    rewardBase->show();
    return true;
}

void AdsManager::ShowVideoReward() {
    showPlacementVideo();
}

bool AdsManager::showPlacementVideo() {
    PlacementNetwork& network = AdNetworks::current().placements();
    if (!network.isReady(kRewardedPlacement)) return false; // no video, no reward, no event
    // The result can arrive after the manager is gone, so the callback holds a Ref and checks it
    // before use.
    Ref<AdsManager> self(this);
    network.show(kRewardedPlacement, [self](AdShowResult r) {
        if (!self) return;
        // Copied before paying, so the end is reported with this video's type even if a handler of
        // the payment changes currentType.
        RewardType type = self->currentType;
        self->HandleShowResult(r);
        self->OnVideoEnded.invoke(type, r == AdShowResult::Finished);
    });
    return true;
}

void AdsManager::ShowIntertitial() {
    PlacementNetwork& network = AdNetworks::current().placements();
    // The empty callback means that an interstitial pays nothing and reports no end.
    if (network.isReady(kInterstitialPlacement)) network.show(kInterstitialPlacement, {});
}

void AdsManager::HandleRewardBasedVideoRewarded() {
    adUnitPaid_ = true;
    // The flag is already set here, and OnRewarded runs after the payment, so its observers see
    // the gold added.
    switch (currentType) {
    case RewardType::Forx2Coin:
        payGold(totalCoinx2);
        break;
    case RewardType::ForFreeTrial:
        PostEvent(this, EventID::OnFreeTrial, true);
        break;
    case RewardType::ForCoin:
        payGold(kCoinReward);
        break;
    }
    OnRewarded.invoke();
}

// Gold is paid only for Finished; the other results just post the free-trial event, whatever the
// current type.
void AdsManager::HandleShowResult(AdShowResult result) {
    switch (result) {
    case AdShowResult::Finished:
        if (currentType == RewardType::ForCoin)
            payGold(kCoinReward);
        else if (currentType == RewardType::Forx2Coin)
            payGold(totalCoinx2);
        else
            PostEvent(this, EventID::OnFreeTrial, true);
        break;
    case AdShowResult::Skipped:
        PostEvent(this, EventID::OnFreeTrial, false);
        break;
    case AdShowResult::Failed:
        PostEvent(this, EventID::OnFreeTrial, true);
        break;
    }
}

void AdsManager::payGold(int64_t amount) {
    // Without an economy the amount is dropped.
    if (Economy* economy = Economy::instance()) economy->AddMoney(amount);
}

WR_REGISTER_COMPONENT(AdsManager);

} // namespace wr

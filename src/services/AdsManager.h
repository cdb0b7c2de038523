#pragma once
// The game's one door to the advert networks: shows rewarded videos and pays their rewards
// (gold, the run's doubled gold, or a map's free trial) and shows interstitials. The first
// manager survives scene changes and is reached class-wide through Instance; a later one
// removes its own object.
#include "platform/ads/AdNetworks.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIEvent.h"
#include "services/RewardType.h"

#include <cstdint>
#include <string>

namespace wr {

class AdsManager : public Component {
  public:
    /// Gold paid by a ForCoin video.
    static constexpr int32_t kCoinReward = 500;
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kInterstitialPlacement = "interstitial";
    /// The mediation partner's placements carried by every rewarded-video request.
    static constexpr const char* kMediationPartner = "mediation";
    static constexpr const char* kMediationPlacement1 = "ANDROID_PLACEMENT_1";
    static constexpr const char* kMediationPlacement2 = "ANDROID_PLACEMENT_2";
    static constexpr const char* kConsentVersion = "1.0.0";

    /// The manager, or none before one was created.
    static inline Ref<AdsManager> Instance;

    /// The ad-unit network's rewarded-video object (taken at creation; owned by the network).
    RewardBasedVideoAd* rewardBase = nullptr;
    std::string appID;    ///< settings "ads-app-id"
    std::string rewardID; ///< settings "ads-rewarded-unit-id"; empty until creation
    std::string gameId;   ///< settings "ads-game-id"
    RewardType currentType = RewardType::ForCoin;
    int32_t totalCoinx2 = 0; ///< gold paid by a Forx2Coin video
    /// Observers run after each reward paid through the ad-unit network.
    UIEvent<> OnRewarded;
    /// Runs when a video shown by this manager has ended: its reward type and whether it paid.
    UIEvent<RewardType, bool> OnVideoEnded;
    /// The consent message version the mediation partner reported back.
    std::string consentMessageVersion;

    AdsManager() {
        OnRewarded.addListener([] {});
    }

    /// `currentType` = type; shows a rewarded video of the placement network. False when none
    /// was ready (nothing happens then).
    bool ShowReward(RewardType type);
    /// `currentType` = type, `totalCoinx2` = totalx2Coin; the ad-unit network's video when
    /// loaded, else one of the placement network. False when neither was ready.
    bool ShowReward(RewardType type, int32_t totalx2Coin);
    /// Shows the placement network's rewarded video when it is ready (the last type stays).
    void ShowVideoReward();
    /// The ad-unit network's rewarded video is loaded.
    virtual bool IsRewardLoaded() const;
    /// Shows the placement network's interstitial when it is ready.
    void ShowIntertitial();

    /// Pays a finished, skipped or failed placement-network video.
    void HandleShowResult(AdShowResult result);
    /// Pays the reward of a watched ad-unit network video by `currentType`.
    void HandleRewardBasedVideoRewarded();
    /// Requests the next rewarded video of the ad-unit network.
    void RequestRewardBasedVideo();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<AdsManager>& t) {
        t.op("ShowVideoReward", &AdsManager::ShowVideoReward)
            .op("ShowIntertitial", &AdsManager::ShowIntertitial);
    }

  private:
    bool showPlacementVideo();
    void payGold(int64_t amount);
    bool owner_ = false;
    bool adUnitPaid_ = false; ///< the ad-unit video on screen has paid
    int rewardedToken_ = 0;
    int closedToken_ = 0;
};

} // namespace wr

#pragma once
// Stand-in of the ad-unit network: initialised with an application id, it loads rewarded
// videos for an ad-unit id (requests may carry mediation extras) and reports loaded, opening,
// rewarded and closed. Its mediation partner takes the player's consent.
#include "platform/ui/UIEvent.h"

#include <map>
#include <string>
#include <vector>

namespace wr {

class AdNetworks;

/// What a watched rewarded video grants, as the network reports it.
struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

/// One load request of a rewarded video.
class AdRequest {
  public:
    /// Adds the extras for a mediation partner: the partner's placements to serve from.
    AdRequest& addMediationExtras(const std::string& partner, std::vector<std::string> placements) {
        extras_[partner] = std::move(placements);
        return *this;
    }
    const std::map<std::string, std::vector<std::string>>& mediationExtras() const {
        return extras_;
    }

  private:
    std::map<std::string, std::vector<std::string>> extras_;
};

/// The network's rewarded-video object.
class RewardBasedVideoAd {
  public:
    explicit RewardBasedVideoAd(AdNetworks& networks) : networks_(networks) {}

    UIEvent<> OnAdLoaded;
    UIEvent<const std::string&> OnAdFailedToLoad; ///< the reason
    UIEvent<> OnAdOpening;
    UIEvent<const AdReward&> OnAdRewarded; ///< the video was watched to its end
    UIEvent<> OnAdClosed;                  ///< after every shown video, rewarded or not

    /// Loads a video for `adUnitId`; reports loaded or failed before it returns.
    void loadAd(const AdRequest& request, const std::string& adUnitId);
    bool isLoaded() const { return loaded_; }
    /// Shows the loaded video (a warning and nothing else when none is loaded).
    void show();

    const AdRequest& lastRequest() const { return lastRequest_; }
    const std::string& lastAdUnitId() const { return lastAdUnitId_; }
    int loadRequests() const { return loadRequests_; }

  private:
    AdNetworks& networks_;
    bool loaded_ = false;
    AdRequest lastRequest_;
    std::string lastAdUnitId_;
    int loadRequests_ = 0;
};

/// The mediation partner of the ad-unit network.
class MediationConsent {
  public:
    void setConsent(bool accepted, const std::string& messageVersion) {
        accepted_ = accepted;
        version_ = messageVersion;
    }
    bool accepted() const { return accepted_; }
    /// The consent message version last given ("" before any).
    const std::string& currentConsentMessageVersion() const { return version_; }

  private:
    bool accepted_ = false;
    std::string version_;
};

class AdUnitNetwork {
  public:
    explicit AdUnitNetwork(AdNetworks& networks) : rewardBased_(networks) {}

    /// Starts the network for the application `appId` (an error line when it is empty).
    void initialize(const std::string& appId);
    bool isInitialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    /// The one rewarded-video object of the network.
    RewardBasedVideoAd& rewardBasedVideo() { return rewardBased_; }
    MediationConsent& consent() { return consent_; }

  private:
    RewardBasedVideoAd rewardBased_;
    MediationConsent consent_;
    bool initialized_ = false;
    std::string appId_;
};

} // namespace wr

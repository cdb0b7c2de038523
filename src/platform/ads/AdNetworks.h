#pragma once
// The local stand-in for the game's two advert networks. A rewarded video is a full-screen
// overlay with a countdown and a skip button; an interstitial is an overlay with a close
// button. Readiness and how a video ends come from the settings and --ads, so every branch
// of the game's reward code can be played and tested. Without an installed stand-in the null
// version has nothing ready and shows nothing.
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdUnitNetwork.h"
#include "platform/ads/PlacementNetwork.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace wr {

class Engine;
struct LaunchOptions;
class GameObject;

class AdNetworks : public EngineSystem {
  public:
    /// Sorting order of the overlay's canvas: above every game canvas.
    static constexpr int kOverlaySortingOrder = 10000;

    /// `engine` null: the null version (nothing ready, nothing shown).
    AdNetworks(Engine* engine, AdStandInConfig config);
    ~AdNetworks() override;
    AdNetworks(const AdNetworks&) = delete;
    AdNetworks& operator=(const AdNetworks&) = delete;

    /// The stand-in of the current engine, or the null version.
    static AdNetworks& current();

    const AdStandInConfig& config() const { return config_; }
    void setConfig(const AdStandInConfig& c) { config_ = c; }
    /// Adverts can be served (installed and ready).
    bool ready() const { return engine_ && config_.ready; }
    AdUnitNetwork& adUnit() { return adUnit_; }
    PlacementNetwork& placements() { return placements_; }

    /// Shows an advert of `kind` for `source` (named on the overlay); `done` runs once when it
    /// ends. A video set to end skipped or failed ends at once without an overlay. False, with
    /// nothing shown or called, when the null version or another advert is on screen.
    bool play(AdKind kind, const std::string& source, std::function<void(AdShowResult)> done);
    /// An advert overlay is on screen.
    bool isShowing() const;
    /// The overlay object while one is on screen.
    GameObject* overlay() const;

    /// Adverts shown and how each ended, for the run report.
    int rewardedShown() const { return rewardedShown_; }
    int interstitialsShown() const { return interstitialsShown_; }
    const std::vector<std::string>& results() const { return results_; }

  private:
    void record(AdKind kind, AdShowResult result);

    Engine* engine_;
    AdStandInConfig config_;
    AdUnitNetwork adUnit_;
    PlacementNetwork placements_;
    Ref<GameObject> overlay_;
    int rewardedShown_ = 0;
    int interstitialsShown_ = 0;
    std::vector<std::string> results_;
};

/// Adds the advert networks (the stand-in the launch or settings choose) to `engine`.
void installAdNetworks(Engine& engine, const LaunchOptions& options);

} // namespace wr

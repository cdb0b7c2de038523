#pragma once
// Stand-in of the placement network: initialised with a game id, it shows adverts of named
// placements and reports how each ended (finished, skipped or failed).
#include "platform/ads/AdConfig.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wr {

class AdNetworks;

class PlacementNetwork {
  public:
    explicit PlacementNetwork(AdNetworks& networks) : networks_(networks) {}

    /// Starts the network for `gameId` (an error line when it is empty).
    void initialize(const std::string& gameId);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    /// Declares a placement of the game and what it shows.
    void addPlacement(const std::string& name, AdKind kind) { placements_[name] = kind; }
    /// Initialised, the placement known, adverts ready and none on screen.
    bool isReady(std::string_view placement) const;
    /// Shows the placement; `resultCallback` learns how it ended. When it is not ready only a
    /// warning is logged and the callback is not called.
    void show(std::string_view placement, std::function<void(AdShowResult)> resultCallback);

  private:
    AdNetworks& networks_;
    bool initialized_ = false;
    std::string gameId_;
    std::map<std::string, AdKind, std::less<>> placements_;
};

} // namespace wr

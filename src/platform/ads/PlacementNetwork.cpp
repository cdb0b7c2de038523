/*
 * Maps placement names to advert kinds and passes ready ones to AdNetworks::play, which shares its
 * single overlay with the ad-unit network.
 */
#include "platform/ads/PlacementNetwork.h"

#include "platform/ads/AdNetworks.h"
#include "platform/runtime/Log.h"

namespace wr {

void PlacementNetwork::initialize(const std::string& gameId) {
    if (gameId.empty()) logError("placement network: initialised without a game id");
    gameId_ = gameId;
    initialized_ = true;
}

bool PlacementNetwork::isReady(std::string_view placement) const {
    // Unknown names are only looked up, not added to the map.
    return initialized_ && placements_.count(placement) > 0 && networks_.ready() &&
           !networks_.isShowing();
}

void PlacementNetwork::show(std::string_view placement,
                            std::function<void(AdShowResult)> resultCallback) {
    if (!isReady(placement)) {
        logWarning("placement network: placement \"" + std::string(placement) + "\" is not ready");
        return;
    }
    // The lookup cannot miss, since isReady has just confirmed the name.
    AdKind kind = placements_.find(placement)->second;
    networks_.play(kind, "placement network: " + std::string(placement),
                   [cb = std::move(resultCallback)](AdShowResult r) {
                       // An empty callback is allowed; the advert still plays and is recorded.
                       if (cb) cb(r);
                   });
}

} // namespace wr

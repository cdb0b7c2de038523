#pragma once
// The product's accounts with its services: the ids given to the two advert networks, the
// store page the rating panel opens and the hosts links may go to, and the analytics switch. They
// live in the settings store; these are the values used when the store has none.
#include "economy/SettingsKeys.h"

namespace wr::ServiceKeys {

/// The application id given to the ad-unit network.
inline constexpr StringSetting appID{"ads-app-id", "wreckride-local-app"};
/// The ad-unit id of rewarded videos on the ad-unit network.
inline constexpr StringSetting rewardID{"ads-rewarded-unit-id", "wreckride-local-rewarded"};
/// The game id given to the placement network.
inline constexpr StringSetting gameId{"ads-game-id", "wreckride-local-game"};
/// The store page link; "{0}" stands for the store's app id. Empty until the product has one.
inline constexpr StringSetting storePageLink{"store-page-link", ""};
/// The app id of the product on the store.
inline constexpr StringSetting storeAppId{"store-app-id", "com.wreckride.game"};
/// The maker's page of more games, opened by the start menu's MORE GAMES (hidden while empty).
/// Empty until the maker has one.
inline constexpr StringSetting moreGamesLink{"more-games-url", ""};
/// Hosts external links may go to, separated by ",".
inline constexpr StringSetting linkAllowedHosts{"link-allowed-hosts", "flathub.org"};
/// Analytics events are written to the local log when 1.
inline constexpr IntSetting analyticsEnabled{"analytics-enabled", 1};

} // namespace wr::ServiceKeys

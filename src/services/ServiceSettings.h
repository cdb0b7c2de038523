#pragma once
// The product's accounts with its services: the ids given to the two advert networks and the
// store page the rating panel opens. They live in the settings store; these are the values
// used when the store has none.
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

} // namespace wr::ServiceKeys

#pragma once
// The advert accounts of the product: the ids given to the two advert networks. They live in
// the settings store; these are the values used when the store has none.
#include "economy/SettingsKeys.h"

namespace wr::AdsKeys {

/// The application id given to the ad-unit network.
inline constexpr StringSetting appID{"ads-app-id", "wreckride-local-app"};
/// The ad-unit id of rewarded videos on the ad-unit network.
inline constexpr StringSetting rewardID{"ads-rewarded-unit-id", "wreckride-local-rewarded"};
/// The game id given to the placement network.
inline constexpr StringSetting gameId{"ads-game-id", "wreckride-local-game"};

} // namespace wr::AdsKeys

#pragma once
// What a rewarded video pays.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

enum class RewardType : int32_t { ForCoin = 0, ForFreeTrial = 1, Forx2Coin = 2 };

} // namespace wr

WR_ENUM_NAMES(wr::RewardType, "ForCoin", "ForFreeTrial", "Forx2Coin");

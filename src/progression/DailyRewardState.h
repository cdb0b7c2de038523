#pragma once
// The look of one day tile of the daily-reward calendar.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

enum class DailyRewardState : int32_t {
    UNCLAIMED_AVAILABLE = 0,
    UNCLAIMED_UNAVAILABLE = 1,
    CLAIMED = 2,
};

} // namespace wr

WR_ENUM_NAMES(wr::DailyRewardState, "UNCLAIMED_AVAILABLE", "UNCLAIMED_UNAVAILABLE", "CLAIMED");

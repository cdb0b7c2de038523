#pragma once
// The rider skins an achievement can give away.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

enum class StickmanSkinsEnums : int32_t {
    none = 0,
    SpiderMan = 1,
    PoliceMan = 2,
    PrisonMan = 3,
    MetalMan = 4,
    GreenMan = 5,
    StarMan = 6,
    DarkMan = 7,
};

} // namespace wr

WR_ENUM_NAMES(wr::StickmanSkinsEnums, "none", "SpiderMan", "PoliceMan", "PrisonMan", "MetalMan",
              "GreenMan", "StarMan", "DarkMan");

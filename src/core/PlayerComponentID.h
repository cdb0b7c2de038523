#pragma once
// The fourteen parts of the rider's body, as skins and limbs name them.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

enum class PlayerComponentID : int32_t {
    head = 0,
    Neck = 1,
    body = 2,
    hip = 3,
    HL1 = 4,
    HL2 = 5,
    HR1 = 6,
    HR2 = 7,
    LL1 = 8,
    LL2 = 9,
    LR1 = 10,
    LR2 = 11,
    IT1 = 12,
    IT2 = 13,
};

} // namespace wr

WR_ENUM_NAMES(wr::PlayerComponentID, "head", "Neck", "body", "hip", "HL1", "HL2", "HR1", "HR2",
              "LL1", "LL2", "LR1", "LR2", "IT1", "IT2");

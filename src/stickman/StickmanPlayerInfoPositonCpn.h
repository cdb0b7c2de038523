#pragma once
// The rider's seated layout: the local position of each segment on its parent segment.
#include "platform/runtime/Math.h"

namespace wr {

struct StickmanPlayerInfoPositonCpn {
    static constexpr Vec3 bodyTopPos{0, 1.7f, 0};
    static constexpr Vec3 Neck{0, 1.7f, 0};
    static constexpr Vec3 head{0, 3.56f, 0};
    static constexpr Vec3 HL1{0, 1, 0};
    static constexpr Vec3 HL2{0, 2.7f, 0};
    static constexpr Vec3 Hand1{0, 2.5f, 0};
    static constexpr Vec3 HR1{0, 1, 0};
    static constexpr Vec3 HR2{0, 2.7f, 0};
    static constexpr Vec3 Hand2{0, 2.5f, 0};
    static constexpr Vec3 LL1{0, 0, 0};
    static constexpr Vec3 LL2{0, 3.27f, 0};
    static constexpr Vec3 LIT{0, 3.37f, 0};
    static constexpr Vec3 LR1{0, 0, 0};
    static constexpr Vec3 LR2{0, 3.27f, 0};
    static constexpr Vec3 RIT{0, 3.37f, 0};
};

} // namespace wr

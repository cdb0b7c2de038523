#pragma once
// One day of the daily-reward calendar: an amount of gold with its picture and unit text.
#include "economy/CatalogueAsset.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

struct Reward : CatalogueAsset {
    std::string unit;
    int32_t reward = 0; ///< gold
    std::string sprite; ///< sprite path

    static void reflect(StructFields<Reward>& f) {
        f.field("unit", &Reward::unit)
            .field("reward", &Reward::reward)
            .field("sprite", &Reward::sprite);
    }
};

} // namespace wr

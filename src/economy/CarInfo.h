#pragma once
// The shop data of a vehicle record.
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

struct CarInfo {
    std::string Icon;   ///< sprite path
    std::string Banner; ///< sprite path
    std::string Description;
    /// Lit bars of the shop's four statistic bars.
    int32_t Mass = 0;
    int32_t Supension = 0;
    int32_t power = 0;
    int32_t speed = 0;
    /// Price in gold.
    int32_t Prices = 0;
    /// Percent added to a run's gold.
    int32_t bonusGoldPecent = 0;

    static void reflect(StructFields<CarInfo>& f) {
        f.field("Icon", &CarInfo::Icon)
            .field("Banner", &CarInfo::Banner)
            .field("Description", &CarInfo::Description)
            .field("Mass", &CarInfo::Mass)
            .field("Supension", &CarInfo::Supension)
            .field("power", &CarInfo::power)
            .field("speed", &CarInfo::speed)
            .field("Prices", &CarInfo::Prices)
            .field("bonusGoldPecent", &CarInfo::bonusGoldPecent);
    }
};

} // namespace wr

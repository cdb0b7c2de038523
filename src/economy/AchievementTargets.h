#pragma once
// The target holders of an achievement record; each also reads the best record it watches.
#include "platform/runtime/Reflect.h"

namespace wr {

struct AirTimeReach {
    float MaxAirTimeReach = 0; ///< seconds
    /// The longest air time of any run ("AirTimeReach").
    float CurentAirtime() const;
    static void reflect(StructFields<AirTimeReach>& f) {
        f.field("MaxAirTimeReach", &AirTimeReach::MaxAirTimeReach);
    }
};

struct HeightReach {
    float MaxHeightReach = 0;
    /// The greatest height of any run ("HeightReach").
    float CurentHeightReach() const;
    static void reflect(StructFields<HeightReach>& f) {
        f.field("MaxHeightReach", &HeightReach::MaxHeightReach);
    }
};

struct DistanceReach {
    float MaxDistance = 0;
    /// The greatest distance of any run ("DistanceReach").
    float CurrentDistanceReach() const;
    static void reflect(StructFields<DistanceReach>& f) {
        f.field("MaxDistance", &DistanceReach::MaxDistance);
    }
};

struct FracturesReach {
    float MaxFractures = 0;
    /// The most fractures of any run ("FracturesReach").
    float CurrentFracturesReach() const;
    static void reflect(StructFields<FracturesReach>& f) {
        f.field("MaxFractures", &FracturesReach::MaxFractures);
    }
};

} // namespace wr

#pragma once
// The kind of a vehicle, named by content: a record's "VType" (e.g. "Standart", "MotorBike") and
// an achievement's "VehicleBonus" name one. A new kind is a new name in a record; no code lists
// the kinds. Records of older content that gave the kind as a number read as the same kind.
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

struct VehicleType {
    std::string name; ///< the kind's content name; empty for none

    /// No kind named.
    bool none() const { return name.empty(); }
    bool operator==(const VehicleType&) const = default;
};

/// The kind that older content numbered `number` (1 "Standart" ... 10 "DarkCar", 0 none);
/// false for any other number.
bool legacyVehicleType(long long number, VehicleType& out);

template <> struct FieldCodec<VehicleType> {
    static std::string read(VehicleType& v, const Json& j, LoadContext&) {
        if (j.is_string()) {
            v.name = j.get<std::string>();
            if (v.name == "None") v.name.clear(); // how older content said "no kind"
            return {};
        }
        if (j.is_number_integer() && legacyVehicleType(j.get<long long>(), v)) return {};
        if (j.is_number_integer()) return "unknown value " + j.dump() + " (expected a name)";
        return "expected a vehicle kind's name";
    }
    static Json write(const VehicleType& v, const SaveContext&) { return v.name; }
};

} // namespace wr

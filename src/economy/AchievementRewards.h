/*
 * Plain value structs that hold what an achievement gives, each listing its own members in reflect
 * under the key used in the data file. An achievement record contains one of each by value, so the
 * holders its kind does not use simply keep their defaults: zero gold and no skin or vehicle.
 */
#pragma once
// The reward holders of an achievement record, one per reward kind.
#include "economy/StickmanSkinsEnums.h"
#include "economy/VehicleType.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

struct Gold {
    int32_t _Gold = 0;
    static void reflect(StructFields<Gold>& f) { f.field("_Gold", &Gold::_Gold); }
};

struct gold_skin {
    int32_t _Gold = 0;
    StickmanSkinsEnums SkinBonus = StickmanSkinsEnums::none;
    std::string _IconSkin; ///< sprite path
    static void reflect(StructFields<gold_skin>& f) {
        f.field("_Gold", &gold_skin::_Gold)
            .field("SkinBonus", &gold_skin::SkinBonus)
            .field("_IconSkin", &gold_skin::_IconSkin);
    }
};

struct gold_vehicle {
    int32_t _Gold = 0;
    // Has no initialiser here because VehicleType itself starts as none. A kind that is named but
    // belongs to no vehicle record is reported when the catalogue loads.
    VehicleType VehicleBonus;
    std::string _IconVehicle; ///< sprite path
    static void reflect(StructFields<gold_vehicle>& f) {
        f.field("_Gold", &gold_vehicle::_Gold)
            .field("VehicleBonus", &gold_vehicle::VehicleBonus)
            .field("_IconVehicle", &gold_vehicle::_IconVehicle);
    }
};

/// Not granted by the game.
struct gold_skin_vehicle {
    int32_t _Gold = 0;
    VehicleType VehicleBonus;
    // The small b differs from SkinBonus in gold_skin, and the reflect key repeats it, so changing
    // that string would stop existing data files from matching.
    StickmanSkinsEnums Skinbonus = StickmanSkinsEnums::none;
    std::string _IconSkin;
    std::string _IconVehicle;
    static void reflect(StructFields<gold_skin_vehicle>& f) {
        f.field("_Gold", &gold_skin_vehicle::_Gold)
            .field("VehicleBonus", &gold_skin_vehicle::VehicleBonus)
            .field("Skinbonus", &gold_skin_vehicle::Skinbonus)
            .field("_IconSkin", &gold_skin_vehicle::_IconSkin)
            .field("_IconVehicle", &gold_skin_vehicle::_IconVehicle);
    }
};

/// Not granted by the game.
struct gold_map {
    int32_t _Gold = 0;
    std::string MapsBonus; ///< IDMAP of the map
    static void reflect(StructFields<gold_map>& f) {
        f.field("_Gold", &gold_map::_Gold).field("MapsBonus", &gold_map::MapsBonus);
    }
};

} // namespace wr

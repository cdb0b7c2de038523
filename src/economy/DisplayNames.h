#pragma once
// The names players read for the content keys the game stores: a vehicle kind ("MotorBike")
// becomes its shop name, a level scene ("LV0") its map name. Keys stay keys in files and
// settings; only what is drawn changes.
#include <string>
#include <string_view>

namespace wr {

/// The shop name of the vehicle whose kind ("MotorBike") or id ("car_motorbike") is `key`;
/// `key` itself when the catalogue has no such vehicle (a replay of a retired one).
std::string vehicleDisplayName(std::string_view key);

/// The map name of the level scene `scene` ("LV0" → "Training Ground"); `scene` itself when
/// it is no level of the catalogue.
std::string levelDisplayName(std::string_view scene);

/// "Level 1: Training Ground" for the level scene `scene`; `scene` itself when it is no level
/// of the catalogue.
std::string levelTitle(std::string_view scene);

} // namespace wr

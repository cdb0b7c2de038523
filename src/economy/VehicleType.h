/*
 * Gives each vehicle kind a fixed number and a text name.
 */
#pragma once
// The kinds of vehicle the catalogue sells.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

enum class VehicleType : int32_t {
    None = 0,
    Standart = 1,
    SUV = 2,
    MotorBike = 3,
    JeepCar = 4,
    MonterStruck = 5,
    SportCar = 6,
    Tank = 7,
    SuperMotor = 8,
    OptimusCar = 9,
    DarkCar = 10,
};

} // namespace wr

// The names follow the enumerators' order from 0 to 10, so a new kind needs its name at the
// matching place.
WR_ENUM_NAMES(wr::VehicleType, "None", "Standart", "SUV", "MotorBike", "JeepCar", "MonterStruck",
              "SportCar", "Tank", "SuperMotor", "OptimusCar", "DarkCar");

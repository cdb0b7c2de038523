#include "economy/VehicleType.h"

#include <array>

namespace wr {

bool legacyVehicleType(long long number, VehicleType& out) {
    // The numbers the kinds had when they were a list in code; new kinds have names only.
    static constexpr std::array<const char*, 11> kNumbered{
        "",         "Standart", "SUV",        "MotorBike",  "JeepCar", "MonterStruck",
        "SportCar", "Tank",     "SuperMotor", "OptimusCar", "DarkCar"};
    if (number < 0 || number >= static_cast<long long>(kNumbered.size())) return false;
    out.name = kNumbered[static_cast<size_t>(number)];
    return true;
}

} // namespace wr

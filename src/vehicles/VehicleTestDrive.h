#pragma once
// Drives a vehicle in the vehicle test scenes: hands the vehicle and the rider to the run
// controller, sets the run up and starts play as the run button does, then holds the throttle
// until the vehicle is dead.
#include "platform/runtime/Reflect.h"

namespace wr {

class VehicleTestDrive : public Component {
  public:
    Ref<GameObject> Car;      ///< the vehicle to drive
    Ref<GameObject> Player;   ///< the rider (optional)
    bool holdThrottle = true; ///< keep the throttle held while the vehicle is alive

    static void reflect(TypeBuilder<VehicleTestDrive>& t);

    void onStart() override;
    void onUpdate() override;
};

} // namespace wr

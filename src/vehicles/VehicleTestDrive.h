#pragma once
// Drives a vehicle in the vehicle test scenes: puts the run in play outside the menu, prepares
// the special parts as a run start does, and holds the throttle until the vehicle is dead.
#include "platform/runtime/Reflect.h"

namespace wr {

class SimpleCarController;

class VehicleTestDrive : public Component {
  public:
    Ref<SimpleCarController> Car; ///< the vehicle to drive
    bool holdThrottle = true;     ///< keep the throttle held while the vehicle is alive

    static void reflect(TypeBuilder<VehicleTestDrive>& t);

    void onStart() override;
    void onUpdate() override;
};

} // namespace wr

/*
 * Starts the test run once, then copies holdThrottle to the car each frame, so toggling the field
 * takes effect while driving.
 */
#include "vehicles/VehicleTestDrive.h"

#include "core/RunCommands.h"
#include "platform/runtime/Log.h"
#include "vehicles/SimpleCarController.h"

namespace wr {

WR_REGISTER_COMPONENT(VehicleTestDrive);

void VehicleTestDrive::reflect(TypeBuilder<VehicleTestDrive>& t) {
    t.field("Car", &VehicleTestDrive::Car)
        .field("Player", &VehicleTestDrive::Player)
        .field("holdThrottle", &VehicleTestDrive::holdThrottle);
}

void VehicleTestDrive::onStart() {
    if (!RunLink::startTestDrive(Car.get(), Player.get()))
        logError(gameObject().path() + ": VehicleTestDrive: the scene has no GameManager");
}

void VehicleTestDrive::onUpdate() {
    // The controller is looked up each frame; once the car is dead, its throttle flag is left as
    // it stands.
    auto* car = Car ? Car->getComponent<SimpleCarController>() : nullptr;
    if (car && !car->GetIsDeath()) car->setGasing(holdThrottle);
}

} // namespace wr

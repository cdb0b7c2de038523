/*
 * Passes its two objects to the GameManager when the scene starts, then writes holdThrottle to the
 * car each frame until the car reports death.
 */
#include "vehicles/VehicleTestDrive.h"

#include "platform/runtime/Log.h"
#include "run/GameManager.h"
#include "vehicles/SimpleCarController.h"

namespace wr {

WR_REGISTER_COMPONENT(VehicleTestDrive);

void VehicleTestDrive::reflect(TypeBuilder<VehicleTestDrive>& t) {
    t.field("Car", &VehicleTestDrive::Car)
        .field("Player", &VehicleTestDrive::Player)
        .field("holdThrottle", &VehicleTestDrive::holdThrottle);
}

void VehicleTestDrive::onStart() {
    GameManager* gm = GameManager::_instance.get();
    if (!gm) {
        logError(gameObject().path() + ": VehicleTestDrive: the scene has no GameManager");
        return;
    }
    // Car and Player go in first, so the set-up and start calls below already find them.
    gm->Car = Car;
    gm->Player = Player;
    gm->Intitial();
    gm->StartPlayerGame();
}

void VehicleTestDrive::onUpdate() {
    auto* car = Car ? Car->getComponent<SimpleCarController>() : nullptr;
    if (car && !car->GetIsDeath()) car->setGasing(holdThrottle);
}

} // namespace wr

#include "vehicles/VehicleTestDrive.h"

#include "platform/runtime/Engine.h"
#include "run/GameManager.h"
#include "vehicles/SimpleCarController.h"

namespace wr {

WR_REGISTER_COMPONENT(VehicleTestDrive);

void VehicleTestDrive::reflect(TypeBuilder<VehicleTestDrive>& t) {
    t.field("Car", &VehicleTestDrive::Car).field("holdThrottle", &VehicleTestDrive::holdThrottle);
}

void VehicleTestDrive::onStart() {
    GameManager::setIsInMenu(false);
    if (GameManager* gm = GameManager::_instance.get()) {
        gm->setGameState(GameState::gameplay);
        if (!gm->_bridge) gm->_bridge = engine().findWithTag("Bridge");
    }
    if (Car) Car->SetLayerBrokenSpecialCar();
}

void VehicleTestDrive::onUpdate() {
    if (Car && !Car->GetIsDeath()) Car->setGasing(holdThrottle);
}

} // namespace wr

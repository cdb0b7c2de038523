/*
 * Turns a press on the selected vehicle into a purchase, an equip or nothing, depending on its
 * stored flags. Both successful paths store the flags, swap the vehicle through RunLink, then
 * repaint the grid.
 */
#include "ui/shop/UIBtnGold.h"

#include "core/RunCommands.h"
#include "platform/runtime/Log.h"
#include "ui/shop/ShopPurchase.h"
#include "ui/shop/ShopSound.h"
#include "ui/shop/UICarContent.h"
#include "ui/shop/UICarInfoPn.h"

namespace wr {

void UIBtnGold::Click() {
    if (!selected) {
        log("ko co info car ");
        return;
    }
    shop::play(shop::kClickSound);
    const CarsInfoObjectsAble& car = *selected;
    // A free vehicle gets past this test because its grid button's refresh stores it as bought.
    if (!car.isBuyed()) {
        buy(car);
        return;
    }
    if (shop::inUse(car)) {
        UnLock = false;
        return;
    }
    car.setEquiped(true);
    equip(car);
    // Repainted only after the equip, because the other buttons choose their colour from
    // shop::inUse.
    if (UICarContent* grid = UICarContent::Instance.get()) grid->SetAllBtnToBGColor(&car);
    setLabel(ContentEquiped);
    UnLock = false;
}

void UIBtnGold::buy(const CarsInfoObjectsAble& car) {
    // Both flags are set inside the grant, so they are stored in the same transaction that takes
    // the gold.
    auto grant = [&car] {
        car.setEquiped(true);
        car.setIsBuyed(true);
    };
    if (!shop::buyWithGold(car._CarInfo.Prices, grant, car.assetName())) {
        UnLock = true;
        return;
    }
    setLabel(ContentEquiped);
    equip(car);
    if (UICarContent* grid = UICarContent::Instance.get()) grid->SetAllBtnToBGColor(&car);
    UnLock = false;
    // The info panel redraws its price only on a selection event, so a purchase has to hide it
    // here.
    if (UICarInfoPn* info = UICarInfoPn::Instance.get()) info->hidePrice();
}

void UIBtnGold::equip(const CarsInfoObjectsAble& car) {
    const bool swapped = shop::inMenu() ? RunLink::ResetEquipCar(car) : RunLink::SetUpCars(car);
    if (!swapped)
        logWarning("UIBtnGold: no level manager in the scene; only the equipped mark changed");
}

WR_REGISTER_COMPONENT(UIBtnGold);

} // namespace wr

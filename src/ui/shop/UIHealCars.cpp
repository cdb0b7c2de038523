/*
 * Draws one vehicle stat as a row of lit images. The bar takes its first vehicle at start and
 * later ones from OnGetInfoCar, reads the stat chosen by _State into val, and redraws from val.
 */
#include "ui/shop/UIHealCars.h"

#include "core/EventDispatcher.h"
#include "economy/LoadFromResources.h"

namespace wr {

int32_t UIHealCars::statOf(const CarsInfoObjectsAble& car, StateHealCar state) {
    switch (state) {
    case StateHealCar::Speed:
        return car._CarInfo.speed;
    case StateHealCar::Mass:
        return car._CarInfo.Mass;
    case StateHealCar::Supension:
        return car._CarInfo.Supension;
    case StateHealCar::Power:
        return car._CarInfo.power;
    }
    // Reached only for a state outside the four named values; the resulting 0 draws an empty bar.
    return 0;
}

void UIHealCars::onCreate() {
    RegisterListener(this, EventID::OnGetInfoCar, &UIHealCars::onSelected);
}

void UIHealCars::onDestroy() {
    RemoveEvent(this, EventID::OnGetInfoCar, &UIHealCars::onSelected);
}

void UIHealCars::onStart() {
    ImgList.clear();
    for (UIImage* image : gameObject().getComponentsInChildren<UIImage>(true))
        ImgList.emplace_back(image);
    // A vehicle already set, by scene data or an earlier selection, wins over the default. The
    // default needs at least three catalogue entries, since its index is 2.
    if (!CarInfo)
        if (LoadFromResources* catalogue = LoadFromResources::instance())
            if (catalogue->GetAllCars().size() > kFirstShownCar)
                CarInfo = catalogue->GetAllCars()[kFirstShownCar];
    if (CarInfo) val = statOf(*CarInfo, _State);
    draw();
}

void UIHealCars::onSelected(const EventParam& p) {
    const CarsInfoObjectsAble* car = p.record<CarsInfoObjectsAble>();
    if (!car) return;
    CarInfo = car;
    val = statOf(*car, _State);
    draw();
}

void UIHealCars::draw() {
    // Index 0 is the background, so clearing starts at 1 and leaves it untouched.
    for (size_t i = 1; i < ImgList.size(); ++i)
        if (ImgList[i]) ImgList[i]->setEnabled(false);
    // With six images, a val of 5 lights images 1 to 5, while 6 fails this bound and lights none
    // instead of being clamped.
    if (val < 1 || static_cast<size_t>(val) >= ImgList.size()) return;
    for (size_t i = 1; i <= static_cast<size_t>(val); ++i)
        if (ImgList[i]) ImgList[i]->setEnabled(true);
}

WR_REGISTER_COMPONENT(UIHealCars);

} // namespace wr

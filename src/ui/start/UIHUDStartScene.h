#pragma once
// The start scene's panel navigation: the shop and its two pages, achievements, the
// not-enough-gold panel and the daily reward, by command name.
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

class UIHUDStartScene : public Component {
  public:
    Ref<GameObject> ShopPn;
    Ref<GameObject> VehiclePn;
    Ref<GameObject> Outfitpn;
    Ref<GameObject> Achievement;
    Ref<GameObject> EnoughPn;
    Ref<GameObject> Daily;
    Ref<GameObject> btnVehicle;
    Ref<GameObject> btnOutfit;
    Ref<GameObject> vehicleon; ///< tab pictures: on and off of each tab
    Ref<GameObject> vehicleoff;
    Ref<GameObject> outfiton;
    Ref<GameObject> outfitoff;

    /// The scene's instance (searched for when none is stored).
    static UIHUDStartScene* Instance();

    /// Panel navigation by command: "Shop", "back", "vehicle", "outfit", "Achievement",
    /// "back_achievement", "back-iap-Enough" (plays "click" first; others do nothing more).
    void setButtonShop(const std::string& name);
    /// Fades the not-enough-gold panel in or out.
    void SetEnoughPn(bool v);
    /// Fades the daily reward panel in or out.
    void setDaily(bool v);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UIHUDStartScene>& t) {
        t.field("ShopPn", &UIHUDStartScene::ShopPn)
            .field("VehiclePn", &UIHUDStartScene::VehiclePn)
            .field("Outfitpn", &UIHUDStartScene::Outfitpn)
            .field("Achievement", &UIHUDStartScene::Achievement)
            .field("EnoughPn", &UIHUDStartScene::EnoughPn)
            .field("Daily", &UIHUDStartScene::Daily)
            .field("btnVehicle", &UIHUDStartScene::btnVehicle)
            .field("btnOutfit", &UIHUDStartScene::btnOutfit)
            .field("vehicleon", &UIHUDStartScene::vehicleon)
            .field("vehicleoff", &UIHUDStartScene::vehicleoff)
            .field("outfiton", &UIHUDStartScene::outfiton)
            .field("outfitoff", &UIHUDStartScene::outfitoff)
            .op("setButtonShop", &UIHUDStartScene::setButtonShop)
            .op("SetEnoughPn", &UIHUDStartScene::SetEnoughPn)
            .op("setDaily", &UIHUDStartScene::setDaily);
    }

  private:
    void allPagesOff();
    void fade(bool in, Ref<GameObject>& panel);
    void onNotEnoughGold();
    static inline Ref<UIHUDStartScene> instance_;
};

} // namespace wr

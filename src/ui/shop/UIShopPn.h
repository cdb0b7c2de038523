/*
 * Holds the scene objects and colours for a shop with two exclusive pages. The two click methods
 * are the way to change page, and tabs keeps the on and off pictures in step with them. No field
 * stores the open page: outfitOpen asks the outfit object whether it is active.
 */
#pragma once
// The shop's two tabs: vehicles and outfits (rider skins).
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

namespace wr {

class UIShopPn : public Component {
  public:
    // The start scene's navigation uses this to bring the tabs back to vehicles when the shop
    // opens.
    static inline Ref<UIShopPn> Instance;
    Ref<UIButton> BtnVehicle;
    Ref<UIButton> BtnAvatar;
    Ref<GameObject> BGCarsPn;
    Ref<GameObject> BGAvatarPn;
    // Each tab has a pair of pictures, and exactly one of each pair is meant to be active.
    Ref<GameObject> ImgVehicleOn;
    Ref<GameObject> ImgVehicleOff;
    Ref<GameObject> ImgOutfitOn;
    Ref<GameObject> ImgOutfitOff;
    Ref<UIImage> BGImage;
    // White until scene data supplies a colour; the click methods copy these into BGImage.
    Color VehicleColor{1, 1, 1, 1};
    Color AvatarColor{1, 1, 1, 1};

    /// Opens the vehicle page.
    void BtnVehicle_Click();
    /// Opens the outfit page.
    void BtnAvatark_Click();
    /// True while the outfit page is the open one.
    bool outfitOpen() const;

    void onStart() override;
    void onDestroy() override;

    // The strings are the registered names, separate from the C++ identifiers, so renaming a
    // member does not require changing its string.
    static void reflect(TypeBuilder<UIShopPn>& t) {
        t.field("BtnVehicle", &UIShopPn::BtnVehicle)
            .field("BtnAvatar", &UIShopPn::BtnAvatar)
            .field("BGCarsPn", &UIShopPn::BGCarsPn)
            .field("BGAvatarPn", &UIShopPn::BGAvatarPn)
            .field("ImgVehicleOn", &UIShopPn::ImgVehicleOn)
            .field("ImgVehicleOff", &UIShopPn::ImgVehicleOff)
            .field("ImgOutfitOn", &UIShopPn::ImgOutfitOn)
            .field("ImgOutfitOff", &UIShopPn::ImgOutfitOff)
            .field("BGImage", &UIShopPn::BGImage)
            .field("VehicleColor", &UIShopPn::VehicleColor)
            .field("AvatarColor", &UIShopPn::AvatarColor)
            .op("BtnVehicle_Click", &UIShopPn::BtnVehicle_Click)
            .op("BtnAvatark_Click", &UIShopPn::BtnAvatark_Click);
    }

  private:
    void tabs(bool vehicleOn);
};

} // namespace wr

/*
 * Handles a press on the selected skin: a free one is equipped at once, an unowned one goes to
 * purchase, and an owned one is equipped unless already in use. Successful paths end in
 * equipped(), which brings the grid and the label up to date.
 */
#include "ui/shop/UIBtnGoldBuySkin.h"

#include "core/RunCommands.h"
#include "platform/runtime/Log.h"
#include "ui/shop/ShopPurchase.h"
#include "ui/shop/ShopSound.h"
#include "ui/shop/UISkinContent.h"
#include "ui/shop/UISkinInfo.h"

namespace wr {

void UIBtnGoldBuySkin::Click() {
    if (!selected) {
        log("ko co info car ");
        return;
    }
    shop::play(shop::kClickSound);
    const PlayerSkinsObjectsAble& skin = *selected;
    // Tested before the bought flag, so a free skin never reaches the purchase.
    if (skin.isFree) {
        showPriceDecorations(false);
        skin.setEquiped(true);
        equip(skin, true);
        equipped(skin);
        return;
    }
    if (!skin.Isbuyed()) {
        buy(skin);
        return;
    }
    showPriceDecorations(false);
    if (shop::inUse(skin)) {
        UnLock = false;
        return;
    }
    skin.setEquiped(true);
    // In a level setUp is true and SetUpSkin runs; in the menu it is false and ResetEquipSkin
    // runs.
    equip(skin, !shop::inMenu());
    equipped(skin);
}

void UIBtnGoldBuySkin::buy(const PlayerSkinsObjectsAble& skin) {
    if (!shop::buyWithGold(
            skin.price, [&skin] { skin.setIsbuyed(true); }, skin.assetName())) {
        // Returning here leaves the price decorations and the info panel's price as they were,
        // since the skin is still for sale.
        UnLock = true;
        return;
    }
    equip(skin, !shop::inMenu());
    equipped(skin);
    if (UISkinInfo* info = UISkinInfo::Instance.get()) info->hidePrice();
    showPriceDecorations(false);
}

// Call it after equip(): the repaint reads which skin is in use to colour the other buttons.
void UIBtnGoldBuySkin::equipped(const PlayerSkinsObjectsAble& skin) {
    if (UISkinContent* grid = UISkinContent::Instance.get()) grid->SetAllBtnToBGColor(&skin);
    setLabel(ContentEquiped);
    UnLock = false;
}

void UIBtnGoldBuySkin::equip(const PlayerSkinsObjectsAble& skin, bool setUp) {
    const bool dressed = setUp ? RunLink::SetUpSkin(skin) : RunLink::ResetEquipSkin(skin);
    if (!dressed)
        logWarning("UIBtnGoldBuySkin: no level manager in the scene; only the equipped mark "
                   "changed");
}

void UIBtnGoldBuySkin::showPriceDecorations(bool on) {
    for (auto& image : CarShopImages)
        if (image) image->setActive(on);
}

WR_REGISTER_COMPONENT(UIBtnGoldBuySkin);

} // namespace wr

/*
 * Checks the balance, then hands the price and the grant to Economy together, and reports the
 * spend only once that succeeds.
 */
#include "ui/shop/ShopPurchase.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Log.h"
#include "services/FBManager.h"
#include "ui/shop/ShopSound.h"

namespace wr::shop {

bool buyWithGold(int32_t price, const std::function<void()>& grant, const std::string& objectName) {
    Economy* gold = Economy::instance();
    if (!gold) return false;
    // A balance equal to the price is enough: 100 gold buys an item at 100, 99 does not.
    if (gold->money() < price) {
        play(kNoMoneySound);
        PostEvent(gold, EventID::OnChangeAnimationWhenNotEnought);
        return false;
    }
    play(kPurchaseSound);
    // A refusal is logged and returns before the analytics report.
    if (!gold->Purchase(price, grant)) {
        logError("shop: the purchase of \"" + objectName + "\" for " + std::to_string(price) +
                 " gold was refused");
        return false;
    }
    FBManager::Instance()->FollowChitieu("Level:" + StorageLocal::instance()->GetCurrentLevel(),
                                         objectName);
    return true;
}

} // namespace wr::shop

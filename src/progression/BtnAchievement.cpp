/*
 * Fills one achievement entry and pays its reward. setonStart must come first: it stores the
 * achievement that the other methods read, then shows progress, reward and either the slider or
 * the collect button. A click on that button reaches CollectionAction, which checks the
 * achievement's own flags, grants the reward and locks the button. The entry keeps only a pointer,
 * so the achievement must outlive it.
 */
#include "progression/BtnAchievement.h"

#include "economy/Catalogue.h"
#include "economy/Economy.h"
#include "economy/SettingsKeys.h"
#include "effects/SimplePool.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Log.h"
#include "platform/ui/UIButton.h"
#include "progression/AchievementProgress.h"
#include "progression/RecordSprite.h"

#include <charconv>
#include <cmath>

namespace wr {
namespace {

// Accepts null so that references left unset in the scene are skipped.
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

std::string achievementProgressText(float current, float target, const std::string& unit) {
    char buf[64];
    // to_chars writes the shortest form that reads back exactly, 20 as "20" and 2.5 as "2.5", with
    // no terminator; the string is therefore built up to end.
    auto end = std::to_chars(buf, buf + sizeof buf, target).ptr;
    // In the default rounding mode halves go to the even number, so 12.5 shows as 12. A record of
    // 12.6 against 20 in "m" reads "13/20 m".
    auto rounded = static_cast<long long>(std::nearbyint(current));
    return std::to_string(rounded) + "/" + std::string(buf, end) + " " + unit;
}

void BtnAchievement::setonStart(const AchievementScriptObjectable& objectable) {
    Achievement = &objectable;
    if (txtTop) txtTop->text = objectable.TopAchievement;
    if (txtBot) txtBot->text = objectable.BotAchievement;
    showProgress();
    showReward();
    isEndMission = objectable.IsEndMission();
    isGivedGift = objectable.IsGivedGift();
    show(BtnCollect.get(), isEndMission);
    if (slider_power) show(&slider_power->gameObject(), !isEndMission);
    if (isEndMission) {
        auto* button = BtnCollect ? BtnCollect->getComponent<UIButton>() : nullptr;
        // The token guards against a second listener when setonStart runs again, which would run
        // the collection twice per click.
        if (button && clickToken_ == 0)
            clickToken_ = button->onClick.addListener([this] { CollectionAction(); });
    } else {
        // A record of 30 against 120 gives 0.25. Without a target the slider stays at 0 instead of
        // dividing by zero, and its change handlers are not run.
        if (slider_power) slider_power->setValueWithoutNotify(MaxVal > 0 ? Currentval / MaxVal : 0);
        if (txtPercentSlider) {
            auto p = progressOf(objectable);
            txtPercentSlider->text =
                achievementProgressText(Currentval, MaxVal, p ? p->unit : std::string());
        }
    }
    // A finished achievement keeps its button visible after collection, but locked.
    setCollectable(isEndMission && !isGivedGift);
}

void BtnAchievement::showProgress() {
    auto p = progressOf(*Achievement);
    // Kinds that watch no record get 0 for both, which setonStart then treats as no target.
    Currentval = p ? p->current : 0;
    MaxVal = p ? p->target : 0;
}

void BtnAchievement::showReward() {
    // Everything is cleared first, so an entry filled again shows nothing of its previous reward;
    // the switch then turns on only what this kind needs.
    if (GoldAchie && GoldAchie->GoldAchie) GoldAchie->GoldAchie->text.clear();
    if (GoldAchie && GoldAchie->ImgGold) show(&GoldAchie->ImgGold->gameObject(), false);
    if (IconObjectBonus) show(&IconObjectBonus->gameObject(), false);
    switch (Achievement->_TypeAchievement) {
    case TypeAchievement::gold:
        if (GoldAchie && GoldAchie->GoldAchie)
            GoldAchie->GoldAchie->text =
                Economy::IntToCurrencyString(Achievement->_GoldBonus._Gold, ",");
        if (GoldAchie && GoldAchie->ImgGold) show(&GoldAchie->ImgGold->gameObject(), true);
        break;
    case TypeAchievement::gold_skin:
    case TypeAchievement::gold_vehicle:
        if (IconObjectBonus) {
            IconObjectBonus->sprite =
                recordSprite(Achievement->_TypeAchievement == TypeAchievement::gold_skin
                                 ? Achievement->_Gold_skin._IconSkin
                                 : Achievement->_Gold_Vehicle._IconVehicle);
            show(&IconObjectBonus->gameObject(), true);
        }
        break;
    default:
        break;
    }
}

void BtnAchievement::setCollectable(bool collectable) {
    if (!BtnCollect) return;
    if (auto* button = BtnCollect->getComponent<UIButton>()) button->interactable = collectable;
    // Only direct children are searched, and the lock image is shown exactly while the button
    // cannot be used.
    for (auto& child : BtnCollect->children())
        if (child->name() == kLockImage) child->setActive(!collectable);
}

void BtnAchievement::CollectionAction() {
    // The operation is also reflected, so it can be reached without the button; this check of the
    // achievement's own flags is what stops a second payout.
    if (!Achievement || !Achievement->IsEndMission() || Achievement->IsGivedGift()) return;
    Audio::playEffect("Win");
    grantReward();
    isGivedGift = true;
    setCollectable(false);
}

// The collected flag is written before the reward, and saved together with it.
void BtnAchievement::showCoins() {
    SimplePool* pool = SimplePool::Instance(); // null with an error line when the scene has none
    // No coins object means no effect, and the money has already been added by then.
    GameObject* coins = pool ? pool->GetObjectForType(kCoinsEffect, false) : nullptr;
    if (!coins) return;
    // The coins are moved before being activated, so they first appear at the button.
    if (BtnCollect) coins->transform().setPosition(BtnCollect->transform().position());
    coins->setActive(true);
}

void BtnAchievement::grantReward() {
    Keys::Achievement_IsGivedGift.set(Achievement->id, 1);
    const Catalogue& catalogue = Catalogue::current();
    switch (Achievement->_TypeAchievement) {
    case TypeAchievement::gold_vehicle:
        for (const CarsInfoObjectsAble* car : catalogue.cars())
            if (car->VType == Achievement->_Gold_Vehicle.VehicleBonus) {
                // Only the first car of the matching type is unlocked.
                car->setIsBuyed(true);
                break;
            }
        break;
    case TypeAchievement::gold_skin:
        for (const PlayerSkinsObjectsAble* skin : catalogue.skins())
            if (skin->Link == static_cast<int32_t>(Achievement->_Gold_skin.SkinBonus)) {
                skin->setIsbuyed(true);
                break;
            }
        break;
    case TypeAchievement::gold:
        // The amount is added before the effect, so the payout does not depend on the pool.
        Economy::instance()->AddMoney(Achievement->_GoldBonus._Gold);
        showCoins();
        break;
    default:
        break;
    }
    SettingsStore::current().save();
}

void BtnAchievement::reflect(TypeBuilder<BtnAchievement>& t) {
    using B = BtnAchievement;
    t.field("txtTop", &B::txtTop)
        .field("txtBot", &B::txtBot)
        .field("txtPercentSlider", &B::txtPercentSlider)
        .field("IconObjectBonus", &B::IconObjectBonus)
        .field("slider_power", &B::slider_power)
        .field("BtnCollect", &B::BtnCollect)
        .field("GoldAchie", &B::GoldAchie);
    t.op("CollectionAction", &B::CollectionAction);
}

WR_REGISTER_COMPONENT(BtnAchievement);

} // namespace wr

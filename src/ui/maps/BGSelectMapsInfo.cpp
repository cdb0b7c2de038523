/*
 * Shows one map's details and keeps them current through two events. A selection replaces the map
 * and refreshes both texts and buttons, while an unlock refreshes the buttons alone, since the
 * texts do not depend on ownership. Widgets left unset are skipped, so a layout may omit some of
 * them.
 */
#include "ui/maps/BGSelectMapsInfo.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "platform/runtime/Log.h"
#include "ui/maps/MapRules.h"

namespace wr {
namespace {

void set(Ref<UIText>& t, const std::string& s) {
    if (t) t->text = s;
}

void show(Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void BGSelectMapsInfo::onStart() {
    RegisterListener(this, EventID::OnBtnSelectMapInfo, &BGSelectMapsInfo::onSelected);
    RegisterListener(this, EventID::OnBtnUnlockClick, &BGSelectMapsInfo::onUnlocked);
    registered_ = true;
    setStates();
    fill();
    setStates();
}

void BGSelectMapsInfo::onDestroy() {
    // A component destroyed before its start has registered nothing, so there is nothing to
    // remove.
    if (!registered_) return;
    RemoveEvent(this, EventID::OnBtnSelectMapInfo, &BGSelectMapsInfo::onSelected);
    RemoveEvent(this, EventID::OnBtnUnlockClick, &BGSelectMapsInfo::onUnlocked);
}

void BGSelectMapsInfo::onSelected(const EventParam& p) {
    const MapsInfoScriptObjectAble* map = p.record<MapsInfoScriptObjectAble>();
    // An event without a map record leaves the previous map and its display in place.
    if (!map) {
        log("not load info map");
        return;
    }
    MyMapInfo = map;
    fill();
    setStates();
}

void BGSelectMapsInfo::onUnlocked() {
    setStates();
}

// The level number shown is the ID plus one, so ID 3 reads as 4. With no map the texts stay as
// they were.
void BGSelectMapsInfo::fill() {
    if (!MyMapInfo) return;
    const MapsMission& m = MyMapInfo->MapMission.MissionMap;
    set(txtContentMission1, m.Mission1);
    set(txtContentMission2, m.Mission2);
    set(txtContentMission3, m.Mission3);
    set(txtReward1, "+" + std::to_string(m.MissionVal1));
    set(txtReward2, "+" + std::to_string(m.MissionVal2));
    set(txtReward3, "+" + std::to_string(m.MissionVal3));
    set(txtLevelVal, std::to_string(MyMapInfo->ID + 1));
    set(txtGold, Economy::IntToCurrencyString(MyMapInfo->Prices, ","));
    set(txtNameGoal, MyMapInfo->MapName);
}

void BGSelectMapsInfo::setStates() {
    // No map counts as locked, which shows unlock, free trial and price.
    bool open = MyMapInfo && maps::isOpen(*MyMapInfo);
    show(BtnUnLock, !open);
    show(BtnFreeTrial, !open);
    show(BtnPlayGame, open);
    show(PriceTag, !open);
}

WR_REGISTER_COMPONENT(BGSelectMapsInfo);

} // namespace wr

/*
 * Shows how many videos would cover the gold still missing for a map. An OnNoteMoneyWatchVideo
 * event chooses the map, and later gold changes recompute the note for that same map.
 */
#include "ui/maps/UINote.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "ui/maps/MapRules.h"

namespace wr {

void UINote::onCreate() {
    RegisterListener(this, EventID::OnNoteMoneyWatchVideo, &UINote::onNote);
    RegisterListener(this, EventID::OnChangeGold, &UINote::onGold);
    if (Note) Note->setActive(false);
}

void UINote::onDestroy() {
    RemoveEvent(this, EventID::OnNoteMoneyWatchVideo, &UINote::onNote);
    RemoveEvent(this, EventID::OnChangeGold, &UINote::onGold);
}

void UINote::onNote(const EventParam& p) {
    if (const MapsInfoScriptObjectAble* map = p.record<MapsInfoScriptObjectAble>()) {
        CurrentSelectmap = map;
        showFor(*map);
    }
}

void UINote::onGold() {
    if (CurrentSelectmap) showFor(*CurrentSelectmap);
}

void UINote::showFor(const MapsInfoScriptObjectAble& map) {
    Economy* gold = Economy::instance();
    int64_t balance = gold ? gold->money() : 0;
    int32_t n = maps::videosFor(int64_t{map.Prices} - balance);
    // The note hides once the balance reaches the price, and also when more than kMaxVideos videos
    // would be needed. The number is written even while it is hidden.
    bool shown = n >= 1 && n <= maps::kMaxVideos && balance < map.Prices;
    if (Note) Note->setActive(shown);
    if (textnumber) textnumber->text = std::to_string(n);
}

WR_REGISTER_COMPONENT(UINote);

} // namespace wr

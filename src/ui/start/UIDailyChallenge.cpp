/*
 * Shows the challenge of one day and starts its level. back_ counts days before today and stays
 * within 0 to kDaysBack; show() turns it into day_, which Ride() later uses. Earlier and Later
 * only move back_ and redraw.
 */
#include "ui/start/UIDailyChallenge.h"

#include "economy/CarsInfoObjectsAble.h"
#include "economy/Catalogue.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Log.h"
#include "platform/text/Tr.h"
#include "progression/DailyChallenge.h"
#include "ui/maps/MapRules.h"

#include <algorithm>

namespace wr {
namespace {

// Null when no catalogue map has the challenge's ID; detailsOf and Ride both handle that.
const MapsInfoScriptObjectAble* mapOf(const DailyChallenge& c) {
    for (const MapsInfoScriptObjectAble* m : Catalogue::current().maps())
        if (m->ID == c.mapId) return m;
    return nullptr;
}

void setText(const Ref<UIText>& label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

std::string UIDailyChallenge::detailsOf(const DailyChallenge& c) {
    const MapsInfoScriptObjectAble* map = mapOf(c);
    // Falls back to the challenge's own level string when the map is absent or unnamed.
    std::string level = map && !map->MapName.empty() ? tr(map->MapName) : c.level;
    return level + "  \u00b7  " + tr(c.vehicle->DisplayName) + "  \u00b7  " +
           tr(c.skin->DisplayName);
}

std::string UIDailyChallenge::rewardOf(const std::string& day, const std::string& today,
                                       const std::string& paidDay) {
    // The past-day test comes first, so paidDay counts only when today's challenge is on screen.
    if (day != today) return tr("A past day's challenge: no reward");
    if (paidDay == today) return tr("Today's reward won: come back tomorrow");
    return tr("+{1} gold for your first finish today",
              {std::to_string(DailyChallenge::kRewardGold)});
}

void UIDailyChallenge::onStart() {
    back_ = 0;
    show();
}

void UIDailyChallenge::show() {
    std::string today = DailyChallenge::today();
    // With back_ at 2 the shift is -2, the day before yesterday; today is read afresh on each
    // redraw.
    day_ = DailyChallenge::shiftDay(today, -back_);
    auto c = DailyChallenge::forDay(day_, Catalogue::current());
    setText(dayText, back_ == 0 ? tr("DAILY CHALLENGE  \u00b7  TODAY")
                                : tr("DAILY CHALLENGE  \u00b7  {1}", {day_}));
    setText(detailsText, c ? detailsOf(*c) : tr("No challenge: the game has no levels"));
    setText(rewardText, rewardOf(day_, today, DailyChallenge::kPaidDay.get()));
}

void UIDailyChallenge::Earlier() {
    Audio::playEffect("click");
    // At kDaysBack a further press keeps the same day and just redraws it.
    back_ = std::min(back_ + 1, kDaysBack);
    show();
}

void UIDailyChallenge::Later() {
    Audio::playEffect("click");
    back_ = std::max(back_ - 1, 0);
    show();
}

void UIDailyChallenge::Ride() {
    Audio::playEffect("click");
    // Looks up day_ rather than today, so the ride matches the day on screen even if midnight has
    // passed since it was drawn.
    auto c = DailyChallenge::forDay(day_, Catalogue::current());
    const MapsInfoScriptObjectAble* map = c ? mapOf(*c) : nullptr;
    // Checked before anything is stored, so a failed press leaves the active day and current map
    // alone.
    if (!map) {
        logError("daily challenge " + day_ + ": no level to ride");
        return;
    }
    // The day, the trial flag and the map are all set before loading begins.
    DailyChallenge::kActiveDay.set(c->day);
    LogicManager::instance()->setIsFreeTrial(false);
    LogicManager::instance()->CurrrentMap = map;
    maps::goThroughLoading(c->level);
}

WR_REGISTER_COMPONENT(UIDailyChallenge);

} // namespace wr

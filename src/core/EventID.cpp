/*
 * Turns an event id into its name by using the id's numeric value as an index into a fixed table.
 */
#include "core/EventID.h"

#include <array>

namespace wr {

std::string_view eventName(EventID id) {
    // Order matters: each name must sit at its enumerator's value, so a new event needs its name
    // at the same position.
    static constexpr std::array<std::string_view, kEventCount> names = {
        "None",
        "OnGetDirecArrow",
        "OnOutCar",
        "OnOffArrowEvent",
        "OnChangeSkins",
        "OnCarCollisionWall",
        "OnPostScore",
        "OnGetInfoCar",
        "OnPlayerClickIconCar",
        "OnBestScore",
        "OnGetInfoSkin",
        "OnGetDameWhenPlayerCollisionWallChair",
        "OnBtnSelectMapInfo",
        "OnBtnUnlockClick",
        "OnChangeGold",
        "OnGetInfoCarforSpecialSkill",
        "OnPlayerClickNitroNotTank",
        "OnActiveEffectAchievement",
        "OnChangeAnimationWhenNotEnought",
        "OnSkipPreviewEvent",
        "OnOutlineSelectMap",
        "OnNoteMoneyWatchVideo",
        "OnNoteRoadMap",
        "OnInitial",
        "OnFreeTrial"};
    // Value 6 gives "OnPostScore", while -1 or kEventCount fails the range check and gives
    // "Unknown".
    auto i = static_cast<int>(id);
    return i >= 0 && i < kEventCount ? names[i] : std::string_view("Unknown");
}

} // namespace wr

#pragma once
// The catalogue of events carried by the event bus. The numbers are fixed.
#include <cstdint>
#include <string_view>

namespace wr {

enum class EventID : int32_t {
    None = 0,
    OnGetDirecArrow = 1,
    OnOutCar = 2,
    OnOffArrowEvent = 3,
    OnChangeSkins = 4,
    OnCarCollisionWall = 5,
    OnPostScore = 6,
    OnGetInfoCar = 7,
    OnPlayerClickIconCar = 8,
    OnBestScore = 9,
    OnGetInfoSkin = 10,
    OnGetDameWhenPlayerCollisionWallChair = 11,
    OnBtnSelectMapInfo = 12,
    OnBtnUnlockClick = 13,
    OnChangeGold = 14,
    OnGetInfoCarforSpecialSkill = 15,
    OnPlayerClickNitroNotTank = 16,
    OnActiveEffectAchievement = 17,
    OnChangeAnimationWhenNotEnought = 18,
    OnSkipPreviewEvent = 19,
    OnOutlineSelectMap = 20,
    OnNoteMoneyWatchVideo = 21,
    OnNoteRoadMap = 22,
    OnInitial = 23,
    OnFreeTrial = 24,
};

constexpr int kEventCount = 25;

/// The identifier's name, e.g. "OnOutCar".
std::string_view eventName(EventID id);

} // namespace wr

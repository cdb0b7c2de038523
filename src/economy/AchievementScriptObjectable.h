#pragma once
// An achievement record: a target on one best record and a reward. Reached and collected are
// read from the settings on every access.
#include "economy/AchievementKinds.h"
#include "economy/AchievementRewards.h"
#include "economy/AchievementTargets.h"
#include "economy/CatalogueAsset.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

class AchievementScriptObjectable : public CatalogueAsset {
  public:
    std::string TopAchievement; ///< first text line of the list entry
    std::string BotAchievement; ///< second text line
    /// Persistent identifier in the achievement's keys.
    std::string id;
    TypeAchievement _TypeAchievement = TypeAchievement::none;
    TypeMission _TypeMission = TypeMission::none;
    Gold _GoldBonus;
    gold_skin _Gold_skin;
    gold_vehicle _Gold_Vehicle;
    gold_skin_vehicle _Gold_skin_vehicle;
    gold_map _Gold_map;
    AirTimeReach _AirTimeReach;
    HeightReach _HeightReach;
    DistanceReach _DistanceReach;
    FracturesReach _FraceturesReach;

    /// The target was reached ("Achievement_isEndMission" + id).
    bool IsEndMission() const;
    /// Writes the flag and saves at once.
    void setIsEndMission(bool reached) const;
    /// The reward was collected ("Achievement_IsGivedGift" + id).
    bool IsGivedGift() const;
    /// Writes the flag and saves at once, so a reward is collected only once.
    void setIsGivedGift(bool collected) const;

    static void reflect(StructFields<AchievementScriptObjectable>& f);
};

} // namespace wr

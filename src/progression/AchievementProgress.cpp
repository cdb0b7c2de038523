/*
 * Reduces each kind of achievement to one record and one target, so that the reach check and the
 * achievement button compare the same numbers.
 */
#include "progression/AchievementProgress.h"

namespace wr {

std::optional<AchievementProgress> progressOf(const AchievementScriptObjectable& a) {
    switch (a._TypeMission) {
    case TypeMission::AirTime:
        return AchievementProgress{a._AirTimeReach.CurentAirtime(), a._AirTimeReach.MaxAirTimeReach,
                                   "s"};
    case TypeMission::Height:
        return AchievementProgress{a._HeightReach.CurentHeightReach(),
                                   a._HeightReach.MaxHeightReach, "m"};
    case TypeMission::Distance:
        return AchievementProgress{a._DistanceReach.CurrentDistanceReach(),
                                   a._DistanceReach.MaxDistance, "m"};
    case TypeMission::Fractures:
        return AchievementProgress{a._FraceturesReach.CurrentFracturesReach(),
                                   a._FraceturesReach.MaxFractures, ""};
    default:
        // An empty result differs from a record of 0: CheckAchievement skips such an achievement,
        // while the button shows zeros.
        return std::nullopt;
    }
}

} // namespace wr

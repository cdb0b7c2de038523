/*
 * Connects achievement records to the persistent settings. The target holders read the player's
 * best values, and the record reads and writes its reached and collected flags under keys that
 * include its id. Nothing is cached in the record, so the setters can be const and work on the
 * shared catalogue records.
 */
#include "economy/AchievementScriptObjectable.h"

#include "economy/SettingsKeys.h"

namespace wr {

float AirTimeReach::CurentAirtime() const {
    return Keys::AirTimeReach.get();
}
float HeightReach::CurentHeightReach() const {
    return Keys::HeightReach.get();
}
float DistanceReach::CurrentDistanceReach() const {
    return Keys::DistanceReach.get();
}
float FracturesReach::CurrentFracturesReach() const {
    return Keys::FracturesReach.get();
}

// The flag is stored as a number; any value but 0 counts as reached.
bool AchievementScriptObjectable::IsEndMission() const {
    return Keys::Achievement_isEndMission.get(id) != 0;
}

void AchievementScriptObjectable::setIsEndMission(bool reached) const {
    Keys::Achievement_isEndMission.set(id, reached ? 1 : 0);
    SettingsStore::current().save();
}

bool AchievementScriptObjectable::IsGivedGift() const {
    return Keys::Achievement_IsGivedGift.get(id) != 0;
}

// Neither setter looks at the other flag, so the caller must make sure that a reward is collected
// only after its target was reached.
void AchievementScriptObjectable::setIsGivedGift(bool collected) const {
    Keys::Achievement_IsGivedGift.set(id, collected ? 1 : 0);
    SettingsStore::current().save();
}

void AchievementScriptObjectable::reflect(StructFields<AchievementScriptObjectable>& f) {
    using A = AchievementScriptObjectable;
    // The keys repeat the member names exactly, including the spelling of _FraceturesReach.
    f.field("TopAchievement", &A::TopAchievement)
        .field("BotAchievement", &A::BotAchievement)
        .field("id", &A::id)
        .field("_TypeAchievement", &A::_TypeAchievement)
        .field("_TypeMission", &A::_TypeMission)
        .field("_GoldBonus", &A::_GoldBonus)
        .field("_Gold_skin", &A::_Gold_skin)
        .field("_Gold_Vehicle", &A::_Gold_Vehicle)
        .field("_Gold_skin_vehicle", &A::_Gold_skin_vehicle)
        .field("_Gold_map", &A::_Gold_map)
        .field("_AirTimeReach", &A::_AirTimeReach)
        .field("_HeightReach", &A::_HeightReach)
        .field("_DistanceReach", &A::_DistanceReach)
        .field("_FraceturesReach", &A::_FraceturesReach);
}

} // namespace wr

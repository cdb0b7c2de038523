#include "progression/Level0GoalManager.h"

#include "core/RaceStats.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"

namespace wr {

void Level0GoalManager::onStart() {
    const MapsInfoScriptObjectAble* current = LogicManager::instance()->CurrrentMap;
    if (!current) return;
    map = current;
    const MapsMission& m = current->MapMission.MissionMap;
    Coin1Val = m.MissionVal1;
    Coin2Val = m.MissionVal2;
    Coin3Val = m.MissionVal3;
}

LevelGoal Level0GoalManager::GetGoal(const RaceStats& raceStats) {
    const float d = raceStats.maxDistance;
    // Too short.
    if (d < kFailedBelow) {
        goal.progress = GoalProgress::failed;
    }
    // 2.-4. the three grades; between the failure line and the first grade nothing changes
    else if (d >= kCoin1From && d < kCoin2From) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin1Val;
    } else if (d >= kCoin2From && d < kCoin3From) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin2Val;
    } else if (d >= kCoin3From) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin3Val;
    }
    return goal;
}

WR_REGISTER_COMPONENT(Level0GoalManager);

} // namespace wr

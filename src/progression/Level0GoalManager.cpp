/*
 * Turns the run's maximum distance into a goal result and the units it earns. onStart copies the
 * three mission values of the current map, and GetGoal picks one of them by comparing the distance
 * with the lines from gradeFrom. The result is kept in the inherited goal and returned.
 */
#include "progression/Level0GoalManager.h"

#include "core/RaceStats.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"

#include <algorithm>

namespace wr {

void Level0GoalManager::onStart() {
    const MapsInfoScriptObjectAble* current = LogicManager::instance()->CurrrentMap;
    // Without a current map the units keep the values set in the scene.
    if (!current) return;
    map = current;
    const MapsMission& m = current->MapMission.MissionMap;
    Coin1Val = m.MissionVal1;
    Coin2Val = m.MissionVal2;
    Coin3Val = m.MissionVal3;
}

float Level0GoalManager::gradeFrom(int i) const {
    constexpr float kFrom[] = {kFailedBelow, kCoin1From, kCoin2From, kCoin3From};
    const float from = kFrom[std::clamp(i, 0, 3)];
    // A target of 300 moves the lines from 50, 100, 150 and 200 to 150, 300, 450 and 600.
    return targetDistance > 0 ? from * targetDistance / kCoin1From : from;
}

LevelGoal Level0GoalManager::GetGoal(const RaceStats& raceStats) {
    const float d = raceStats.maxDistance;
    // Too short.
    if (d < gradeFrom(0)) {
        goal.progress = GoalProgress::failed;
    }
    // 2.-4. the three grades; between the failure line and the first grade nothing changes
    else if (d >= gradeFrom(1) && d < gradeFrom(2)) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin1Val;
    } else if (d >= gradeFrom(2) && d < gradeFrom(3)) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin2Val;
    } else if (d >= gradeFrom(3)) {
        goal.progress = GoalProgress::completed;
        goal.Stats.numStats = Coin3Val;
    }
    return goal;
}

WR_REGISTER_COMPONENT(Level0GoalManager);

} // namespace wr

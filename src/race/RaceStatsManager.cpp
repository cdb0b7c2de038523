/*
 * Collects a run's figures and prices them in gold. Road events raise the furthest step while the
 * run lasts; CalculateStats then fills height, distance and air time relative to the ramp,
 * computes the gold and grades the level goal. The order matters, because the formula and the goal
 * check both read the record filled just before them.
 */
#include "race/RaceStatsManager.h"

#include "core/EventDispatcher.h"
#include "core/RoadType.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "progression/LevelGoalManager.h"
#include "race/MapEditorManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wr {

RaceStatsManager* RaceStatsManager::Instance() {
    return instance.get();
}

void RaceStatsManager::onCreate() {
    instance.reset(this);
    // The lambda captures this, so the formula reads levelMoneyModifier when it is called, not
    // when it is set here.
    defaultStatsSumizer = [this](const RaceStats& s) { return DefaultGold(s); };
    RegisterListener(this, EventID::OnNoteRoadMap, &RaceStatsManager::OnNoteRoadEvent);
}

void RaceStatsManager::onDestroy() {
    RemoveEvent(this, EventID::OnNoteRoadMap, &RaceStatsManager::OnNoteRoadEvent);
    // Cleared only while it still points here, so another manager that has taken over stays
    // published.
    if (instance.get() == this) instance.reset();
}

void RaceStatsManager::OnNoteRoadEvent(const EventParam& obj) {
    int32_t& furthest = currentRaceStats.roadStep;
    int32_t next = furthest + 1;
    if (auto road = obj.get<RoadType>()) next = static_cast<int32_t>(*road);
    // With the furthest step at 3, an event naming no road gives 4 and is dropped; a named step at
    // or below the furthest changes nothing.
    if (next > furthest && next <= kRoadSteps) furthest = next;
}

int32_t RaceStatsManager::StepGold(int32_t step) {
    LogicManager* logic = LogicManager::instance();
    const MapsInfoScriptObjectAble* map = logic ? logic->CurrrentMap : nullptr;
    if (!map || step < 1 || step > kRoadSteps) return 0;
    const MapsMission& m = map->MapMission.MissionMap;
    const int32_t rewards[] = {m.MissionVal1, m.MissionVal2, m.MissionVal3};
    return rewards[step - 1];
}

void RaceStatsManager::CalculateStats(float airTime, float maxXPos, float maxYPos,
                                      int32_t /*fracturesCount: the record keeps its own*/) {
    const Vec3 ramp = rampPosition();
    RaceStats& s = currentRaceStats;
    // Results below the ramp count as 0: with the ramp at y = 10, a peak of 35 gives 25 and a peak
    // of 5 gives 0.
    s.maxHeight = std::max(0.0f, maxYPos - ramp.y);
    s.maxDistance = std::max(0.0f, maxXPos - ramp.x);
    s.airTime = airTime;
    if (fixedGold >= 0) {
        s.totalMoneyEarned = fixedGold;
        // The goal is still graded so the record carries its result; the early return also leaves
        // out the road map's gold.
        addGoalReward(s, false);
        return;
    }
    s.totalMoneyEarned = defaultStatsSumizer ? defaultStatsSumizer(s) : DefaultGold(s);
    // The road map pays the reward of its furthest step (the rewards grow step by step, so the
    // best step is paid, not the sum): the gold a player sees on the map's steps.
    s.totalMoneyEarned += StepGold(s.roadStep);
    addGoalReward(s, true);
}

Vec3 RaceStatsManager::rampPosition() const {
    // The run is measured from the ramp.
    MapEditorManager* map = MapEditorManager::instance.get();
    if (map && map->ramp) return map->ramp->transform().position();
    logWarning("RaceStatsManager: the level has no ramp (MapEditorManager with an object "
               "tagged \"Bridge\"); height and distance are measured from the origin");
    return {};
}

void RaceStatsManager::addGoalReward(RaceStats& s, bool pay) const {
    // Cleared first, so a level without a goal manager keeps no earlier result.
    s.goal.reset();
    LevelGoalManager* goals = LevelGoalManager::instance.get();
    if (!goals) return;
    s.goal = goals->GetGoal(s);
    if (!pay || s.goal->progress != GoalProgress::completed) return;
    // The reward grows with the level's place in the build list.
    float steps = static_cast<float>(engine().activeScene().buildIndex() - 1);
    s.totalMoneyEarned += static_cast<int32_t>(s.goal->goalReward *
                                               static_cast<float>(s.goal->Stats.numStats) * steps);
}

// Height 5, distance 30, air time 2 and one fracture give 100 + 300 + 100 + 150 = 650 points; 650
// to the power 1.3 is about 4537, divided by 200 about 22.7, so 20 gold at modifier 1.
int32_t RaceStatsManager::DefaultGold(const RaceStats& s) const {
    // Points.
    float sum = s.maxHeight * kHeightWeight + s.maxDistance * kDistanceWeight +
                s.airTime * kAirTimeWeight + static_cast<float>(s.fracturesCount) * kFractureWeight;
    // The curve.
    float x = std::pow(sum, kGoldExponent);
    // Scaled to the level.
    float value = x / kGoldDivisor * levelMoneyModifier;
    // Whole steps.
    return RoundToPercistence(value, kGoldStep);
}

int32_t RaceStatsManager::RoundToPercistence(float value, float percistance) {
    // The negated comparison also turns away a NaN step, which `percistance <= 0` would let
    // through.
    if (!(percistance > 0) || !std::isfinite(value)) return 0;
    // The clamp works in double, which holds the largest int32_t exactly; a float would round it
    // up to 2147483648, outside the range.
    double kept = std::clamp(static_cast<double>(value - std::fmod(value, percistance)),
                             static_cast<double>(std::numeric_limits<int32_t>::min()),
                             static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(std::lround(kept));
}

WR_REGISTER_COMPONENT(RaceStatsManager);

} // namespace wr

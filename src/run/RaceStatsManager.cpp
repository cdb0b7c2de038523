#include "run/RaceStatsManager.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "progression/LevelGoalManager.h"
#include "run/MapEditorManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wr {

RaceStatsManager* RaceStatsManager::Instance() {
    return instance.get();
}

void RaceStatsManager::onCreate() {
    instance.reset(this);
    defaultStatsSumizer = [this](const RaceStats& s) { return DefaultGold(s); };
}

void RaceStatsManager::onDestroy() {
    // Another manager may have taken the slot since, so only the current holder empties it.
    if (instance.get() == this) instance.reset();
}

void RaceStatsManager::CalculateStats(float airTime, float maxXPos, float maxYPos,
                                      int32_t /*fracturesCount: the record keeps its own*/) {
    // 1. the ramp the run is measured from
    Vec3 ramp;
    MapEditorManager* map = MapEditorManager::instance.get();
    if (map && map->ramp)
        ramp = map->ramp->transform().position();
    else
        logWarning("RaceStatsManager: the level has no ramp (MapEditorManager with an object "
                   "tagged \"Bridge\"); height and distance are measured from the origin");
    // 2. the record
    RaceStats& s = currentRaceStats;
    s.maxHeight = std::max(0.0f, maxYPos - ramp.y);
    s.maxDistance = std::max(0.0f, maxXPos - ramp.x);
    s.airTime = airTime;
    // 3. the formula
    s.totalMoneyEarned = defaultStatsSumizer ? defaultStatsSumizer(s) : DefaultGold(s);
    // 4. the level goal
    s.goal.reset();
    if (LevelGoalManager* goals = LevelGoalManager::instance.get()) {
        s.goal = goals->GetGoal(s);
        if (s.goal->progress == GoalProgress::completed) {
            float steps = static_cast<float>(engine().activeScene().buildIndex() - 1);
            s.totalMoneyEarned += static_cast<int32_t>(
                s.goal->goalReward * static_cast<float>(s.goal->Stats.numStats) * steps);
        }
    }
}

// 100 m of distance alone gives a sum of 1000; 1000^1.3 is about 7943, divided by 200 about 39.7,
// and with modifier 1 the result is 35 gold.
int32_t RaceStatsManager::DefaultGold(const RaceStats& s) const {
    // 1. points
    float sum = s.maxHeight * kHeightWeight + s.maxDistance * kDistanceWeight +
                s.airTime * kAirTimeWeight + static_cast<float>(s.fracturesCount) * kFractureWeight;
    // 2. the curve
    float x = std::pow(sum, kGoldExponent);
    // 3. scaled to the level
    float value = x / kGoldDivisor * levelMoneyModifier;
    // 4. whole steps
    return RoundToPercistence(value, kGoldStep);
}

int32_t RaceStatsManager::RoundToPercistence(float value, float percistance) {
    if (!(percistance > 0) || !std::isfinite(value)) return 0;
    // Subtracting the remainder moves the value toward zero: 39.7 with step 5 becomes 35. The
    // clamp is done in double because float cannot hold the largest int32 exactly.
    double kept = std::clamp(static_cast<double>(value - std::fmod(value, percistance)),
                             static_cast<double>(std::numeric_limits<int32_t>::min()),
                             static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(std::lround(kept));
}

WR_REGISTER_COMPONENT(RaceStatsManager);

} // namespace wr

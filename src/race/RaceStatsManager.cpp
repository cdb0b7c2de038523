#include "race/RaceStatsManager.h"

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
    defaultStatsSumizer = [this](const RaceStats& s) { return DefaultGold(s); };
}

void RaceStatsManager::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void RaceStatsManager::CalculateStats(float airTime, float maxXPos, float maxYPos,
                                      int32_t /*fracturesCount: the record keeps its own*/) {
    const Vec3 ramp = rampPosition();
    RaceStats& s = currentRaceStats;
    s.maxHeight = std::max(0.0f, maxYPos - ramp.y);
    s.maxDistance = std::max(0.0f, maxXPos - ramp.x);
    s.airTime = airTime;
    if (fixedGold >= 0) {
        s.totalMoneyEarned = fixedGold;
        addGoalReward(s, false);
        return;
    }
    s.totalMoneyEarned = defaultStatsSumizer ? defaultStatsSumizer(s) : DefaultGold(s);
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
    if (!(percistance > 0) || !std::isfinite(value)) return 0;
    double kept = std::clamp(static_cast<double>(value - std::fmod(value, percistance)),
                             static_cast<double>(std::numeric_limits<int32_t>::min()),
                             static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(std::lround(kept));
}

WR_REGISTER_COMPONENT(RaceStatsManager);

} // namespace wr

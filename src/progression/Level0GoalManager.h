#pragma once
// The distance goal: grades the run's distance past the ramp against three fixed thresholds;
// each grade earns the units of one of the current map's mission values.
#include "progression/LevelGoalManager.h"

#include <cstdint>

namespace wr {

class MapsInfoScriptObjectAble;

class Level0GoalManager : public LevelGoalManager {
  public:
    /// Distances (metres past the ramp) of the grades.
    static constexpr float kFailedBelow = 50;
    static constexpr float kCoin1From = 100;
    static constexpr float kCoin2From = 150;
    static constexpr float kCoin3From = 200;

    /// The current map record (owned by the catalogue), or none.
    const MapsInfoScriptObjectAble* map = nullptr;
    /// Scene setting: the first grade's distance when set (a custom level's own target; the
    /// other grades keep their ratios to it); 0 keeps the grades above.
    float targetDistance = 0;
    float targetDistance1 = 0; ///< scene settings, not used by the grading
    float targetDistance2 = 0;
    int32_t Coin1Val = 0; ///< units of the three grades
    int32_t Coin2Val = 0;
    int32_t Coin3Val = 0;

    /// The distance of grade `i` (0: the failure line, 1 to 3: the grades), scaled to
    /// targetDistance when the scene sets it.
    float gradeFrom(int i) const;
    /// How much farther than the standard grades this level's grades lie (1 without a target).
    float gradeScale() const { return targetDistance > 0 ? targetDistance / kCoin1From : 1; }

    /// Grades `maxDistance` of the run and returns the goal.
    LevelGoal GetGoal(const RaceStats& raceStats) override;
    using LevelGoalManager::GetGoal;

    /// Takes the grade units from the current map's mission values, when a map is current.
    void onStart() override;

    static void reflect(TypeBuilder<Level0GoalManager>& t) {
        reflectGoal(t);
        t.field("targetDistance", &Level0GoalManager::targetDistance)
            .field("targetDistance1", &Level0GoalManager::targetDistance1)
            .field("targetDistance2", &Level0GoalManager::targetDistance2)
            .field("Coin1Val", &Level0GoalManager::Coin1Val)
            .field("Coin2Val", &Level0GoalManager::Coin2Val)
            .field("Coin3Val", &Level0GoalManager::Coin3Val);
    }
};

} // namespace wr

#pragma once
// The mission goal: completed from outside by the level's mission props and enemies, which
// hand over a completed goal or complete the manager's own one.
#include "progression/LevelGoalManager.h"

namespace wr {

class Level1GoalManager : public LevelGoalManager {
  public:
    /// Takes `newGoal` as the level's goal and returns it.
    LevelGoal GetGoal(const LevelGoal& newGoal) override;
    using LevelGoalManager::GetGoal;

    static void reflect(TypeBuilder<Level1GoalManager>& t) { reflectGoal(t); }
};

} // namespace wr

/*
 * Stores the goal handed over, so that a later evaluation by run stats returns it too.
 */
#include "progression/Level1GoalManager.h"

namespace wr {

LevelGoal Level1GoalManager::GetGoal(const LevelGoal& newGoal) {
    goal = newGoal;
    return goal;
}

WR_REGISTER_COMPONENT(Level1GoalManager);

} // namespace wr

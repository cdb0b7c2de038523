/*
 * Default for managers without grading: both overloads ignore their argument and return a copy of
 * goal.
 */
#include "progression/LevelGoalManager.h"

namespace wr {

LevelGoal LevelGoalManager::GetGoal(const RaceStats&) {
    return goal;
}

LevelGoal LevelGoalManager::GetGoal(const LevelGoal&) {
    return goal;
}

WR_REGISTER_COMPONENT(LevelGoalManager);

} // namespace wr

#pragma once
// The statistics of one run: what the rider did, the gold it earned and the level goal.
#include "core/LevelGoal.h"

#include <cstdint>
#include <optional>

namespace wr {

struct RaceStats {
    float airTime = 0;     ///< seconds the rider flew out of the vehicle
    float maxHeight = 0;   ///< metres above the level's ramp
    float maxDistance = 0; ///< metres past the level's ramp
    int32_t fracturesCount = 0;
    float percentCar = 0; ///< the vehicle's gold bonus percent
    int32_t roadStep = 0; ///< the furthest road-map step the run reached (0 to 3)
    int32_t totalMoneyEarned = 0;
    int32_t totalMoneyEarnfinal = 0; ///< with the vehicle bonus
    std::optional<LevelGoal> goal;   ///< evaluated at the end of the run; none without a goal
};

} // namespace wr

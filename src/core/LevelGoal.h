#pragma once
// A level's goal: whether the run reached it and how many reward units it earned.
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

enum class GoalProgress : int32_t { failed = 0, none = 1, completed = 2 };

/// The goal's counter.
struct Stats {
    int32_t numStats = 0; ///< reward units earned
    int32_t val = 0;

    static void reflect(StructFields<Stats>& f) {
        f.field("numStats", &Stats::numStats).field("val", &Stats::val);
    }
};

struct LevelGoal {
    std::string goalName;
    float goalReward = 1; ///< gold per unit and level step
    std::string goalDisplayName;
    wr::Stats Stats;
    GoalProgress progress = GoalProgress::none;

    static void reflect(StructFields<LevelGoal>& f) {
        f.field("goalName", &LevelGoal::goalName)
            .field("goalReward", &LevelGoal::goalReward)
            .field("goalDisplayName", &LevelGoal::goalDisplayName)
            .field("Stats", &LevelGoal::Stats)
            .field("progress", &LevelGoal::progress);
    }
};

} // namespace wr

WR_ENUM_NAMES(wr::GoalProgress, "failed", "none", "completed");

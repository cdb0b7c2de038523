#pragma once
// The level's goal manager: owns the level's goal and evaluates it at the end of a run.
#include "platform/runtime/Reflect.h"
#include "progression/LevelGoal.h"

namespace wr {

struct RaceStats;

class LevelGoalManager : public Component {
  public:
    /// The scene's manager (set at creation).
    static inline Ref<LevelGoalManager> instance;
    LevelGoal goal;

    /// The goal at the end of a run of `raceStats` (this base returns `goal` as it stands).
    virtual LevelGoal GetGoal(const RaceStats& raceStats);
    /// Hands a goal over (this base keeps its own and returns it).
    virtual LevelGoal GetGoal(const LevelGoal& newGoal);

    void onCreate() override { instance.reset(this); }

    static void reflect(TypeBuilder<LevelGoalManager>& t) { t.field("goal", &LevelGoalManager::goal); }
};

} // namespace wr

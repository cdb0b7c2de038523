#pragma once
// The level's goal manager: owns the level's goal and evaluates it at the end of a run. The
// concrete managers grade the run's distance (Level0GoalManager) or take the goal that the
// level's mission props complete (Level1GoalManager).
#include "core/LevelGoal.h"
#include "platform/runtime/Reflect.h"

namespace wr {

struct RaceStats;

class LevelGoalManager : public Component {
  public:
    /// The scene's manager (set at creation by every manager class).
    static inline Ref<LevelGoalManager> instance;
    LevelGoal goal;

    /// The goal at the end of a run of `raceStats` (this base returns `goal` as it stands).
    virtual LevelGoal GetGoal(const RaceStats& raceStats);
    /// Hands a goal over (this base keeps its own and returns it).
    virtual LevelGoal GetGoal(const LevelGoal& newGoal);

    void onCreate() override { instance.reset(this); }
    void onDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    template <class T> static void reflectGoal(TypeBuilder<T>& t) {
        t.field("goal", &LevelGoalManager::goal);
    }
    static void reflect(TypeBuilder<LevelGoalManager>& t) { reflectGoal(t); }
};

} // namespace wr

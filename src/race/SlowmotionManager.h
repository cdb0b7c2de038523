#pragma once
// Runs at most one slow motion at a time, timed in real seconds so it never slows itself.
#include "core/SingletonBehaviour.h"
#include "core/SlowmotionParams.h"

namespace wr {

/// The physics step per game second stays constant: fixed step = this × time scale.
constexpr float kBaseFixedStep = 0.02f;

class SlowmotionManager : public SingletonBehaviour<SlowmotionManager> {
  public:
    SlowmotionState state = SlowmotionState::none;
    SlowmotionParams savedParams;
    bool isRunningSlowmotion = false;

    /// Keeps the request and starts it unless a slow motion is already running.
    void CreateSlowmotion(SlowmotionParams slowmotionParams);
    /// Stops a running slow motion: time scale 1, fixed step 0.02 at once.
    void StopSlowmotion();
    bool isRunning() const { return static_cast<bool>(routine_); }

  private:
    Routine slowmotion();
    void applyTimeScale(float scale);
    RoutineHandle routine_;
};

} // namespace wr

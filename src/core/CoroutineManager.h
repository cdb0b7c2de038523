#pragma once
// Runs delayed actions and frame loops for components that should not own the routine.
#include "core/SingletonBehaviour.h"

#include <functional>

namespace wr {

class CoroutineManager : public SingletonBehaviour<CoroutineManager> {
  public:
    using Action = std::function<void()>;
    /// Calls `action` after `ticks` frames (at once, before returning, when ticks <= 0).
    RoutineHandle RunAction(Action action, int ticks);
    /// Calls `action` after `timeDelay` seconds of real time (also while paused).
    RoutineHandle RunAction(Action action, float timeDelay);
    /// Same as RunAction(action, timeDelay).
    RoutineHandle RunActionNonDeltaTime(Action action, float timeDelay);
    /// A frame loop, not started: while condition(p): action(p); p = step(p); wait a frame.
    static Routine whileLoop(float parameter, std::function<bool(float)> condition,
                             std::function<float(float)> step, std::function<void(float)> action);
};

/// Marks its object to survive scene loads before its first frame.
class DondestroyOnLoadScipt : public Component {
  public:
    void onStart() override;
};

} // namespace wr

/*
 * Wraps callbacks in routines that wait by frames or by real time, and offers a stepping loop that
 * the caller must start.
 */
#include "core/CoroutineManager.h"

namespace wr {
namespace {

Routine afterFrames(CoroutineManager::Action action, int ticks) {
    // With ticks at 0 or below the loop never suspends, so the action runs straight away.
    for (int counter = 0; counter < ticks; ++counter)
        co_await Wait::frames(1);
    if (action) action();
}

Routine afterRealSeconds(CoroutineManager::Action action, float delay) {
    co_await Wait::realSeconds(delay);
    if (action) action();
}

} // namespace

RoutineHandle CoroutineManager::RunAction(Action action, int ticks) {
    return startRoutine(afterFrames(std::move(action), ticks));
}

// The type of the second argument picks the unit: RunAction(f, 2) waits two frames, RunAction(f,
// 2.0f) two real seconds.
RoutineHandle CoroutineManager::RunAction(Action action, float timeDelay) {
    return startRoutine(afterRealSeconds(std::move(action), timeDelay));
}

RoutineHandle CoroutineManager::RunActionNonDeltaTime(Action action, float timeDelay) {
    return RunAction(std::move(action), timeDelay);
}

Routine CoroutineManager::whileLoop(float parameter, std::function<bool(float)> condition,
                                    std::function<float(float)> step,
                                    std::function<void(float)> action) {
    // From 0, with p < 3 and a step of +1, the action sees 0, 1 and 2 on successive frames.
    // Without a step the parameter stays put, so only the condition's own state can end the loop.
    while (condition && condition(parameter)) {
        if (action) action(parameter);
        parameter = step ? step(parameter) : parameter;
        co_await Wait::frames(1);
    }
}

void DondestroyOnLoadScipt::onStart() {
    engine().dontDestroyOnLoad(gameObject());
}

WR_REGISTER_COMPONENT(CoroutineManager);
WR_REGISTER_COMPONENT(DondestroyOnLoadScipt);

} // namespace wr

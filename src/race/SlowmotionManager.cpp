#include "race/SlowmotionManager.h"

#include <algorithm>

namespace wr {

void SlowmotionManager::CreateSlowmotion(SlowmotionParams slowmotionParams) {
    savedParams = std::move(slowmotionParams);
    if (state != SlowmotionState::none || isRunning()) return;
    // The routine's first step runs at once; one that ends there has cleared its handle
    // already, and keeping the finished one would drop every later request.
    RoutineHandle started = startRoutine(slowmotion());
    if (isRunningSlowmotion) routine_ = started;
}

void SlowmotionManager::StopSlowmotion() {
    if (!isRunning()) return;
    stopRoutine(routine_);
    routine_ = {};
    state = SlowmotionState::none;
    isRunningSlowmotion = false;
    applyTimeScale(1.0f);
}

void SlowmotionManager::applyTimeScale(float scale) {
    engine().setTimeScale(scale);
    engine().time().fixedDeltaTime = kBaseFixedStep * engine().time().timeScale;
}

Routine SlowmotionManager::slowmotion() {
    auto now = [this] { return engine().time().unscaledTime; };
    auto fraction = [&](double t0, float length) {
        return length <= 0 ? 1.0f
                           : std::clamp(static_cast<float>((now() - t0) / length), 0.0f, 1.0f);
    };
    // Take the request and the time scale it starts from.
    SlowmotionParams p = savedParams;
    isRunningSlowmotion = true;
    float s = engine().time().timeScale;
    float target = p.targetTimeScaleValue;
    state = SlowmotionState::transitionIn;
    double t0 = now();
    // Ease in (the first step runs at once).
    while (now() < t0 + p.transitionInDuration) {
        applyTimeScale(s + (target - s) * fraction(t0, p.transitionInDuration));
        co_await Wait::frames(1);
    }
    // At the target.
    applyTimeScale(target);
    state = SlowmotionState::duration;
    t0 = now();
    // Hold.
    if (p.eventController) {
        while (!p.eventController())
            co_await Wait::frames(1);
    } else {
        while (now() < t0 + p.targetTimeScaleDuration)
            co_await Wait::frames(1);
    }
    // Ease out.
    state = SlowmotionState::transitionOut;
    t0 = now();
    while (now() < t0 + p.transitionOutDuration) {
        applyTimeScale(target + (s - target) * fraction(t0, p.transitionOutDuration));
        co_await Wait::frames(1);
    }
    // Back where it began.
    applyTimeScale(s);
    state = SlowmotionState::none;
    routine_ = {};
    isRunningSlowmotion = false;
}

WR_REGISTER_COMPONENT(SlowmotionManager);

} // namespace wr

#pragma once
// A slow-motion request: ease the time scale down to a target, hold, ease back.
#include <functional>

namespace wr {

enum class SlowmotionType { constant = 0, eventControlled = 1 };
enum class SlowmotionState { none = 0, transitionIn = 1, duration = 2, transitionOut = 3 };

struct SlowmotionParams {
    float targetTimeScaleValue = 0.1f;
    float transitionInDuration = 0.25f;    ///< real seconds
    float transitionOutDuration = 0.25f;   ///< real seconds
    float targetTimeScaleDuration = 1.0f;  ///< real seconds (type constant)
    std::function<bool()> eventController; ///< when set, the hold lasts until it returns true

    SlowmotionParams() = default;
    /// (target, transition in, hold duration, transition out, condition), as requests are made.
    SlowmotionParams(float target, float in, float hold, float out,
                     std::function<bool()> condition = {})
        : targetTimeScaleValue(target), transitionInDuration(in), transitionOutDuration(out),
          targetTimeScaleDuration(hold), eventController(std::move(condition)) {}

    SlowmotionType type() const {
        return eventController ? SlowmotionType::eventControlled : SlowmotionType::constant;
    }
};

} // namespace wr

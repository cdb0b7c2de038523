/*
 * Answers what time it is from the system clock, or from a set start plus the engine's unscaled
 * seconds since it was set. One optional value shared by the whole process decides which.
 */
#include "platform/clock/WallClock.h"

#include "platform/runtime/Engine.h"

#include <chrono>
#include <optional>

namespace wr {
namespace {

struct SetTime {
    DateTime start;
    double engineSecondsAtSet = 0;
};

std::optional<SetTime>& setTime() {
    static std::optional<SetTime> t;
    return t;
}

double engineRealSeconds() {
    Engine* e = Engine::currentIfAny();
    // Without an engine this is 0, so a time set then stands still until an engine runs.
    return e ? e->time().unscaledTime : 0.0;
}

DateTime systemNow() {
    using namespace std::chrono;
    auto since = system_clock::now().time_since_epoch();
    int64_t ticks = duration_cast<nanoseconds>(since).count() / 100;
    return {ticks, DateTime::systemOffsetMinutes(ticks)};
}

} // namespace

DateTime WallClock::now() {
    const auto& t = setTime();
    if (!t) return systemNow();
    return t->start.plusSeconds(engineRealSeconds() - t->engineSecondsAtSet);
}

void WallClock::set(const DateTime& start) {
    setTime() = SetTime{start, engineRealSeconds()};
}

void WallClock::useSystem() {
    setTime().reset();
}

bool WallClock::isSet() {
    return setTime().has_value();
}

} // namespace wr

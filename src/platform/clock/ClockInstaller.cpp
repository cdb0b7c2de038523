// Every engine starts the device clock from the launch's --clock time, or from the system.
#include "platform/clock/ClockInstaller.h"

#include "platform/clock/WallClock.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"

namespace wr {

void installClock(Engine&, const LaunchOptions& o) {
    WallClock::useSystem();
    if (o.wallClock.empty()) return;
    if (auto start = DateTime::parseIso(o.wallClock)) {
        WallClock::set(*start);
        log("clock set to " + start->toIso());
    } else {
        logError("--clock: \"" + o.wallClock +
                 "\" is not an ISO 8601 time; the system clock is used");
    }
}

} // namespace wr

// Every engine starts the device clock from the launch's --clock time, or from the system.
#include "platform/clock/WallClock.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"

namespace wr {
namespace {

/// Before any service reads the date.
constexpr int kClockInstallPriority = -200;

[[maybe_unused]] const bool installed =
    Installers::add(kClockInstallPriority, "clock", [](Engine&, const LaunchOptions& o) {
        WallClock::useSystem();
        if (o.wallClock.empty()) return;
        if (auto start = DateTime::parseIso(o.wallClock)) {
            WallClock::set(*start);
            log("clock set to " + start->toIso());
        } else {
            logError("--clock: \"" + o.wallClock +
                     "\" is not an ISO 8601 time; the system clock is used");
        }
    });

} // namespace
} // namespace wr

#pragma once
// The device's date and clock as the game sees it: the system clock, or a time set at launch
// (--clock) that then runs on with the engine's real time, so scripted runs can step over days.
#include "platform/clock/DateTime.h"

namespace wr {

class WallClock {
  public:
    /// The current local date and time.
    static DateTime now();
    /// From now on the clock shows `start`, advanced by the running engine's real seconds.
    static void set(const DateTime& start);
    /// Back to the system clock.
    static void useSystem();
    /// True while a set time is in use.
    static bool isSet();
};

} // namespace wr

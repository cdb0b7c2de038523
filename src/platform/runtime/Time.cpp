/*
 * Measures frame time on the steady clock, so a change of the system date cannot disturb it.
 */
#include "platform/runtime/Time.h"

#include <chrono>

namespace wr {

double SystemClock::advance() {
    using namespace std::chrono;
    double now = duration<double>(steady_clock::now().time_since_epoch()).count();
    // A negative last_ marks the first call, which has no earlier reading.
    double dt = last_ < 0 ? 1.0 / 60.0 : now - last_;
    last_ = now;
    return dt;
}

} // namespace wr

#pragma once
// The device clock starts from the launch's --clock time, or from the system.

namespace wr {

class Engine;
struct LaunchOptions;

/// Sets the device clock from `options.wallClock` (an error and the system clock when it is no ISO
/// 8601 time).
void installClock(Engine& engine, const LaunchOptions& options);

} // namespace wr

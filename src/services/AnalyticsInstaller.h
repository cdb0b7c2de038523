#pragma once
// The analytics service, the analytics manager and the usage counters of every game engine.

namespace wr {

class Engine;
struct LaunchOptions;

/// Sets the analytics service (none with --no-analytics or the setting off) and creates its manager
/// and counters in `engine`.
void installAnalytics(Engine& engine, const LaunchOptions& options);

} // namespace wr

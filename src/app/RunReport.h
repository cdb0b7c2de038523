#pragma once
// The headless report's account of the run.

namespace wr {

class Engine;
struct LaunchOptions;

/// Remembers the stored balance as the gold before the run.
void installRunReport(Engine& engine, const LaunchOptions& options);

} // namespace wr

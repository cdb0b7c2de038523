#pragma once
// The headless report's "gold" section: the balance at the start of the session and now.

namespace wr {

class Engine;
struct LaunchOptions;

/// Remembers the stored balance as the session's starting gold.
void installGoldReport(Engine& engine, const LaunchOptions& options);

} // namespace wr

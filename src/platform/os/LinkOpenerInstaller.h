#pragma once
// Windowed games open links in the desktop's browser; headless runs open none.

namespace wr {

class Engine;
struct LaunchOptions;

/// Chooses the link opener: none when headless, the desktop's otherwise.
void installLinkOpener(Engine& engine, const LaunchOptions& options);

} // namespace wr

#pragma once
// Every engine of the game gets the settings store on disk, opened in the launch's data folder.

namespace wr {

class Engine;
struct LaunchOptions;

/// Adds the settings store of the launch's data folder to `engine`; it writes in the background.
void installSettings(Engine& engine, const LaunchOptions& options);

} // namespace wr

#pragma once
// The replay services of a game engine: the player of a replay given at launch, or the
// recorder of every level run with its viewer and library.
namespace wr {

class Engine;
struct LaunchOptions;

/// With a replay file at launch: plays it back under its recorded settings and frame times.
void installReplayPlayer(Engine& e, const LaunchOptions& o);
/// Without one: records every level run, keeps the best in the library, offers the viewer.
void installReplayRecorder(Engine& e, const LaunchOptions& o);

} // namespace wr

#pragma once
// wreckride-tune: the level tuner's command line.
namespace wr {

/// Parses the tuner's command line, runs its grid (or reads earlier results), writes the run
/// lines, the summary and the levels page; returns the exit status: 0, 1 when a run failed or
/// (with --check) a contract fails, 2 for a mistaken command line.
int runTuner(int argc, char** argv);

} // namespace wr

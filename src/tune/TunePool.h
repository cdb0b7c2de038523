#pragma once
// Runs the tuner's runs in worker processes: the game keeps class-wide state (singletons, the
// score counter, the event bus), so every run gets a fresh process forked from this one.
#include "tune/TuneRun.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace wr {

/// Called in this process as each run's result arrives, in the order they finish.
using TuneResultFn = std::function<void(size_t index, nlohmann::json result)>;

/// What a worker does with its setup (runTuneSetup unless a caller needs another).
using TuneRunFn = std::function<nlohmann::json(const RunSetup&, const std::filesystem::path&)>;

/// Runs every setup in its own worker process, at most `jobs` at once (at least one), and hands
/// each result line to `done`. A worker that dies or writes no valid line gives a result of the
/// setup's fields and "error"; what it wrote to stdout and stderr is kept in
/// `scratch`/worker-N.log (removed after a clean run).
void runInWorkers(const std::vector<RunSetup>& setups, int jobs,
                  const std::filesystem::path& scratch, const TuneResultFn& done,
                  const TuneRunFn& run = runTuneSetup);

} // namespace wr

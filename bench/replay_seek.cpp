// The instant replay's seek to the end of a 20 s run: the level reloads and the whole run is
// re-simulated without drawing. The goal for a seek anywhere is 0.1 s; the label names the scene
// and the build measured.
#include "app/App.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayViewer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr long kFrameLimit = 60 * 60;

void BM_SeekToTheEndOf20SecondReplay(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() /
               ("wreckride-bench-seek-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "gas.txt") << "6 press gas\n"; // a run of a little over 20 s
    wr::LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.dataDir = (dir / "data").string();
    o.inputScript = (dir / "gas.txt").string();
    {
        wr::GameSession session(o);
        session.start();
        session.run(kFrameLimit, true);
        wr::ReplayLibrary* lib = wr::ReplayLibrary::current();
        wr::ReplayViewer* viewer = wr::ReplayViewer::current();
        if (!lib || !lib->lastRun() || !viewer) {
            state.SkipWithError("no run was recorded");
        } else {
            wr::Replay replay = *lib->lastRun();
            for (auto _ : state) {
                viewer->play(replay);
                session.engine().frame(); // the level loads
                viewer->seek(viewer->frames() - 1);
                session.engine().frame(); // the whole run, undrawn
            }
            state.SetLabel(std::string("scene LV0, build ") + WR_BUILD_TYPE +
                           ", 1 thread, goal 100 ms");
            state.counters["replay_seconds"] = replay.seconds();
            state.counters["frames"] = static_cast<double>(replay.frames());
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SeekToTheEndOf20SecondReplay)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();

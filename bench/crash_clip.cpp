// Writing a 6 s crash clip (640x360, 30 fps animated WebP) of a recorded run headless: a pass
// to find the hardest hit, a pass drawing the 180 frames, encoding on the worker thread.
#include "app/App.h"
#include "app/ClipExport.h"
#include "replay/ReplayLibrary.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

void BM_ExportSixSecondClip(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() /
               ("wreckride-bench-clip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "gas.txt") << "0.5 press gas\n";
    wr::LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.dataDir = (dir / "data").string();
    o.inputScript = (dir / "gas.txt").string();
    std::filesystem::path replay;
    {
        wr::GameSession session(o);
        session.start();
        session.run(60 * 60, true);
        replay = wr::ReplayLibrary::current()->bestReplay("LV0");
    }
    wr::LaunchOptions base;
    base.ads = "none";
    for (auto _ : state) {
        std::string why = wr::exportClip(replay.string(), (dir / "clip.webp").string(), base);
        if (!why.empty()) state.SkipWithError(why.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "clip.webp"));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ExportSixSecondClip)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

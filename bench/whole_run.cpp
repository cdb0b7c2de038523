// Real time of whole scripted runs of the first level: the gas held from 0.5 s until the run
// ends by itself. Prints real seconds per ten seconds of game time.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "platform/runtime/Log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Run i uses seed i + 1, so the bench covers seeds 1 to 5 and repeats the same set each time.
constexpr int kRuns = 5;
// Stops a run that never ends by itself: 60 * 60 * 5 = 18000 frames.
constexpr long kFrameLimit = 60 * 60 * 5;

} // namespace

int main() {
    auto dir =
        std::filesystem::temp_directory_path() / ("wr_bench_run_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "gas.txt") << "0.5 press gas\n";
    wr::LogCapture::setEcho(false);
    double worst = 0, total = 0, game = 0;
    for (int i = 0; i < kRuns; ++i) {
        wr::LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.ads = "none";
        o.scene = "LV0";
        o.seed = static_cast<uint64_t>(i + 1);
        // A data folder for each run, so no run starts from settings that an earlier one left
        // behind.
        o.dataDir = (dir / ("data" + std::to_string(i))).string();
        o.inputScript = (dir / "gas.txt").string();
        wr::GameSession session(o);
        if (!session.start()) return 1;
        // The clock starts after start(), so loading the level is not in the measured time.
        auto t0 = std::chrono::steady_clock::now();
        long frames = session.run(kFrameLimit, true);
        double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double seconds = session.engine().time().time;
        // For example, 0.6 s real for 30 s of game gives 0.6 / 30 * 10 = 0.2.
        double per10 = real / seconds * 10;
        std::printf("run %d: %ld frames, %.2f s of game in %.3f s real: %.3f s real per 10 s\n",
                    i + 1, frames, seconds, real, per10);
        worst = std::max(worst, per10);
        total += real;
        game += seconds;
    }
    // The mean divides the summed times, so a long run weighs more than a short one; it is not the
    // average of the per-run figures.
    std::printf("mean %.3f s, worst %.3f s of real time per 10 s of game\n", total / game * 10,
                worst);
    std::filesystem::remove_all(dir);
    return 0;
}

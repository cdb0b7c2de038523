// The ghost's cost in a drawn frame of a level run: LV0 is ridden once to keep a ghost, then
// ridden again with every frame simulated and drawn off-screen, the ghost shown on every other
// frame (it never changes the run). Prints the median frame with and without the ghost and the
// difference as a share of that frame and of a 60 fps frame; the goal is at most 5 %.
#include "app/App.h"
#include "economy/SettingsKeys.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"
#include "replay/GhostPlayer.h"
#include "replay/ReplayRecorder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

constexpr long kFrameLimit = 60 * 60;
constexpr double kGoalShare = 0.05;
constexpr double kFrameBudgetMs = 1000.0 / 60;

wr::LaunchOptions levelRun(const std::filesystem::path& dir, const char* script) {
    wr::LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.seed = 11;
    o.dataDir = (dir / "data").string();
    o.inputScript = (dir / script).string();
    return o;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main() {
    auto dir =
        std::filesystem::temp_directory_path() / ("wr_bench_ghost_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "best.txt") << "0.5 press gas\n2.5 tap Direc\n";
    std::ofstream(dir / "live.txt") << "1.2 press gas\n";
    wr::LogCapture::setEcho(false);
    {
        wr::GameSession best(levelRun(dir, "best.txt"));
        if (!best.start()) return 1;
        best.run(kFrameLimit, true);
    }
    wr::GameSession session(levelRun(dir, "live.txt"));
    if (!session.start()) return 1;
    auto* recorder = session.engine().system<wr::ReplayRecorder>();
    std::vector<double> with, without;
    for (long f = 0; f < kFrameLimit && recorder && !recorder->lastRecorded(); ++f) {
        bool on = f % 2 == 0;
        wr::Keys::ghost.set(on ? 1 : 0);
        auto t0 = std::chrono::steady_clock::now();
        session.run(1, false);
        if (auto* render = wr::RenderSystem::current()) render->drawFrame();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        wr::GhostPlayer* ghost = wr::GhostPlayer::current();
        if (!ghost || !ghost->loaded()) continue; // before the level or without a ghost
        (on ? with : without).push_back(ms);
    }
    std::filesystem::remove_all(dir);
    if (with.empty() || without.empty()) {
        std::printf("ghost: no ghost was loaded\n");
        return 1;
    }
    double a = median(with), b = median(without), share = (a - b) / b;
    std::printf("ghost: %zu drawn frames of LV0 at 1280x720, software renderer\n",
                with.size() + without.size());
    std::printf("median frame %.3f ms with the ghost, %.3f ms without: %+.3f ms, %+.1f %% of "
                "the drawn frame, %+.2f %% of a 60 fps frame (goal <= %.0f %%)\n",
                a, b, a - b, share * 100, (a - b) / kFrameBudgetMs * 100, kGoalShare * 100);
    return 0;
}

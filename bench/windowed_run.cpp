// Frame times of a scripted windowed run of the first level (gas held from 0.5 s until the
// run ends by itself) at 1280x720: a histogram of every frame's wall time, its median, p99
// and worst beside the targets, the worst frame after the first second and around the crash,
// and the peak memory. The frame cap is off so that each frame's time is its work (--capped
// keeps the game's 60 fps cap). Needs a display; without a GPU run it under Xvfb:
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench_windowed_run [--runs 3] [--capped]
//
// WR_PRESENT=renderer / WR_PRESENT=surface compare the two ways of showing a frame.
#include "app/App.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kFrameLimit = 60 * 60 * 20; // uncapped frames come fast
constexpr double kWorstTargetMs = 20;
constexpr double kP99TargetMs = 17;
constexpr double kRssTargetMb = 70;
constexpr int kBodyJump = 5;        // bodies added in one frame that mark the break-up
constexpr long kSettleFrames = 60;  // the level and its vehicle are built in the first second
constexpr double kCrashWindowS = 1; // the crash and the second after it
constexpr std::array<double, 9> kBucketTopsMs{4, 8, 12, 16.7, 20, 25, 33, 50, 1e9};

/// A frame over the worst-frame target: when it ran (steady clock seconds, comparable with
/// `perf record -k mono` samples) and how long it took.
struct SlowFrame {
    long frame;
    double gameSeconds, clockSeconds, ms;
};

struct Run {
    std::vector<double> frameMs;
    std::vector<SlowFrame> slow;
    double settledWorstMs = 0; // after the first second
    double crashWorstMs = 0;
    bool crashed = false;
};

Run scriptedRun(const std::filesystem::path& dir, int index, bool capped) {
    wr::ProcessState::reset(); // as at a launch
    wr::LaunchOptions o;
    o.headless = false;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.seed = 7;
    o.dataDir = (dir / ("data" + std::to_string(index))).string();
    o.inputScript = (dir / "gas.txt").string();
    wr::GameSession session(o);
    Run r;
    if (!session.start()) return r;
    if (auto* render = wr::RenderSystem::current(); render && !capped) render->setFrameCap(0);
    auto* physics = wr::PhysicsWorld::current();
    int bodies = physics ? physics->bodyCount() : 0;
    double crashAt = -1;
    for (long f = 0; f < kFrameLimit; ++f) {
        auto t0 = Clock::now();
        if (session.run(1, true) == 0) break;
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        r.frameMs.push_back(ms);
        double now = session.engine().time().unscaledTime;
        if (ms > kWorstTargetMs)
            r.slow.push_back(
                {f, now, std::chrono::duration<double>(t0.time_since_epoch()).count(), ms});
        if (wr::RunSignal::hasEnded()) break;
        if (now > kCrashWindowS) r.settledWorstMs = std::max(r.settledWorstMs, ms);
        if (physics && crashAt < 0 && f > kSettleFrames &&
            physics->bodyCount() >= bodies + kBodyJump)
            crashAt = now;
        if (crashAt >= 0 && now - crashAt <= kCrashWindowS)
            r.crashWorstMs = std::max(r.crashWorstMs, ms);
        if (physics) bodies = physics->bodyCount();
    }
    r.crashed = crashAt >= 0;
    return r;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

void printHistogram(const std::vector<double>& all) {
    std::array<int, kBucketTopsMs.size()> counts{};
    for (double ms : all)
        for (size_t b = 0; b < kBucketTopsMs.size(); ++b)
            if (ms < kBucketTopsMs[b]) {
                ++counts[b];
                break;
            }
    double low = 0;
    for (size_t b = 0; b < counts.size(); ++b) {
        char label[32];
        if (kBucketTopsMs[b] > 1e8)
            std::snprintf(label, sizeof label, ">= %g ms", low);
        else
            std::snprintf(label, sizeof label, "%g-%g ms", low, kBucketTopsMs[b]);
        int bar = static_cast<int>(60.0 * counts[b] / static_cast<double>(all.size()) + 0.5);
        std::printf("  %-12s %6d  %s\n", label, counts[b], std::string(bar, '#').c_str());
        low = kBucketTopsMs[b];
    }
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    bool capped = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[i + 1]));
        capped = capped || std::strcmp(argv[i], "--capped") == 0;
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "no DISPLAY: run under xvfb-run -a -s \"-screen 0 1280x720x24\"\n");
        return 1;
    }
    auto dir =
        std::filesystem::temp_directory_path() / ("wr_bench_win_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "gas.txt") << "0.5 press gas\n";
    wr::LogCapture::setEcho(false);
    std::vector<double> all, settledWorst, crashWorst;
    for (int i = 0; i < runs; ++i) {
        Run r = scriptedRun(dir, i, capped);
        settledWorst.push_back(r.settledWorstMs);
        if (!r.crashed) std::fprintf(stderr, "warning: run %d had no crash\n", i + 1);
        all.insert(all.end(), r.frameMs.begin(), r.frameMs.end());
        crashWorst.push_back(r.crashWorstMs);
        for (const SlowFrame& sf : r.slow)
            std::printf("run %d: frame %ld at %.3f s of the run (clock %.6f) took %.2f ms\n", i + 1,
                        sf.frame, sf.gameSeconds, sf.clockSeconds, sf.ms);
    }
    std::filesystem::remove_all(dir);
    if (all.empty()) return 1;
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const double worst = *std::max_element(all.begin(), all.end());
    const double rssMb = static_cast<double>(ru.ru_maxrss) / 1024;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int usable = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : -1;
    std::printf("# %d windowed runs of LV0 at 1280x720, %zu frames, %s, build %s, draw bands "
                "for %u cores, %d of them usable by this process; frame wall time histogram\n",
                runs, all.size(), capped ? "capped at 60 fps" : "no frame cap", WR_BUILD_TYPE,
                std::thread::hardware_concurrency(), usable);
    printHistogram(all);
    std::printf("%-34s %9s %9s\n", "", "measured", "target");
    std::printf("%-34s %9.2f\n", "median frame ms", percentile(all, 0.5));
    std::printf("%-34s %9.2f %9.1f\n", "p99 frame ms", percentile(all, 0.99), kP99TargetMs);
    std::printf("%-34s %9.2f %9.1f\n", "worst frame ms", worst, kWorstTargetMs);
    std::printf("%-34s %9.0f %9d\n", "frames over 20 ms",
                static_cast<double>(
                    std::count_if(all.begin(), all.end(), [](double ms) { return ms > 20; })),
                0);
    std::printf("%-34s %9.2f %9.1f\n", "worst frame ms after 1 s (median)",
                percentile(settledWorst, 0.5), kWorstTargetMs);
    std::printf("%-34s %9.2f %9.1f\n", "worst frame ms, crash + 1 s (median)",
                percentile(crashWorst, 0.5), kWorstTargetMs);
    std::printf("%-34s %9.1f %9.1f\n", "peak RSS MB (all runs)", rssMb, kRssTargetMb);
    return 0;
}

// Start-up to the first frame: a headless game session of the first level made, started and
// run for one frame, in this process (no process start or library loading), repeated; and
// windowed when a display is there. The first session pays for the process-wide caches
// (sprites), as a launch does: its figure is the one beside the target.
//
// Run: build/bench_startup [--repeats 9]
#include "app/App.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kHeadlessTargetMs = 20;
constexpr double kWindowedTargetMs = 100;

struct Phases {
    double start = 0, firstFrame = 0, total = 0;
};

Phases firstFrame(const std::filesystem::path& dir, int repeat, bool headless) {
    wr::ProcessState::reset(); // as at a launch
    wr::LaunchOptions o;
    o.headless = headless;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.seed = 7;
    o.dataDir = (dir / ("data" + std::to_string(repeat))).string();
    auto t0 = Clock::now();
    wr::GameSession session(o);
    if (!session.start()) return {};
    auto t1 = Clock::now();
    session.run(1, false);
    auto t2 = Clock::now();
    auto ms = [](auto a, auto b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    return {ms(t0, t1), ms(t1, t2), ms(t0, t2)};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void report(const char* what, const std::vector<Phases>& runs, double target) {
    std::vector<double> start, frame, total;
    for (size_t i = 1; i < runs.size(); ++i) {
        const Phases& p = runs[i];
        start.push_back(p.start);
        frame.push_back(p.firstFrame);
        total.push_back(p.total);
    }
    std::printf("%-9s first session (cold caches): to first frame %7.2f ms   target <= %.0f ms\n",
                what, runs.front().total, target);
    std::printf("%-9s later sessions: made+started %7.2f ms, first frame %7.2f ms, to first "
                "frame %7.2f ms (median)\n",
                "", median(start), median(frame), median(total));
}

} // namespace

int main(int argc, char** argv) {
    int repeats = 9; // at least 2: the first session is cold
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--repeats") == 0) repeats = std::max(2, std::atoi(argv[i + 1]));
    auto dir =
        std::filesystem::temp_directory_path() / ("wr_bench_start_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    wr::LogCapture::setEcho(false);
    std::vector<Phases> headless, windowed;
    for (int r = 0; r < repeats; ++r)
        headless.push_back(firstFrame(dir, r, true));
    report("headless", headless, kHeadlessTargetMs);
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        for (int r = 0; r < repeats; ++r)
            windowed.push_back(firstFrame(dir, repeats + r, false));
        report("windowed", windowed, kWindowedTargetMs);
    } else {
        std::printf("windowed  (no DISPLAY: run under xvfb-run for the windowed figure)\n");
    }
    std::filesystem::remove_all(dir);
    return 0;
}

// Drawing cost of the first level's crash scene (the frame 2 s after the crash) at 1920x1080
// and 3840x2160, on 1 and on 4 threads: plan (turning the draw list into screen triangles, on
// the calling thread) and paint together, median over the measured frames, with the thread
// scaling, beside the targets. It prints the build type, the machine's cores and a checksum of
// each size's frame, so that a faster draw can be shown to paint the same pixels.
//
// Run: build/bench_draw_scaling
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/backend/FontCache.h"
#include "platform/render/backend/SdlCanvas.h"
#include "platform/runtime/Log.h"
#include "race/CurrentScoreListener.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kSceneFrame = 300; // gas from 0.5 s, the crash near 2.7 s: pieces in the air
// The first five draws of a medianDraw call run but are not timed, which keeps one-off work in the
// first draws out of the median.
constexpr int kWarmup = 5;
constexpr int kMeasured = 40;

struct Size {
    int w, h;
    double targetOne, targetFour; ///< ms on 1 and on 4 threads
};
constexpr Size kSizes[] = {{1920, 1080, 2, 0.8}, {3840, 2160, 8, 2.5}};
constexpr double kScalingTarget = 3;

/// CPU time of the calling thread, ms.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Timing {
    double wallMs, cpuMs; ///< medians: wall time, and the calling thread's CPU time
};

Timing medianDraw(wr::SdlCanvas& canvas, const wr::DrawList& list, const wr::ViewInfo& view,
                  wr::Color background) {
    std::vector<double> ms, cpu;
    for (int i = 0; i < kWarmup + kMeasured; ++i) {
        auto t0 = Clock::now();
        double c0 = threadCpuMs();
        canvas.draw(list, view, background);
        if (i < kWarmup) continue;
        cpu.push_back(threadCpuMs() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    return {ms[ms.size() / 2], cpu[cpu.size() / 2]};
}

/// FNV-1a over the frame's pixels, row by row (the pitch's padding left out).
uint64_t checksum(SDL_Surface* frame) {
    uint64_t h = 1469598103934665603ull;
    SDL_LockSurface(frame);
    for (int y = 0; y < frame->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(frame->pixels) +
                          static_cast<size_t>(y) * frame->pitch;
        for (size_t i = 0; i < static_cast<size_t>(frame->w) * 4; ++i)
            h = (h ^ row[i]) * 1099511628211ull;
    }
    SDL_UnlockSurface(frame);
    return h;
}

} // namespace

int main() {
    auto dir =
        std::filesystem::temp_directory_path() / ("wr_bench_draw_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "gas.txt") << "0.5 press gas\n";
    wr::LogCapture::setEcho(false);
    wr::LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.seed = 7;
    o.dataDir = (dir / "data").string();
    o.inputScript = (dir / "gas.txt").string();
    wr::GameSession session(o);
    if (!session.start()) return 1;
    session.run(kSceneFrame, true);
    auto* render = wr::RenderSystem::current();
    if (!render) return 1;
    render->collect();
    wr::FontCache fonts;
    wr::Color background = wr::Camera::main() ? wr::Camera::main()->backgroundColor : wr::Color{};
    std::printf("# scene LV0 frame %ld, median of %d draws, build %s, %u cores\n", kSceneFrame,
                kMeasured, WR_BUILD_TYPE, std::thread::hardware_concurrency());
    std::printf("# wall times; \"1 thr. CPU\" is the drawing thread's own CPU time, which other\n"
                "# load on the machine does not inflate\n");
    std::printf("%-11s %10s %11s %10s %8s %16s %8s  %s\n", "size", "1 thread", "1 thr. CPU",
                "4 threads", "scaling", "target 1/4 thr.", "target", "frame checksum");
    for (const Size& s : kSizes) {
        wr::ViewInfo view = render->view();
        view.screenWidth = static_cast<float>(s.w);
        view.screenHeight = static_cast<float>(s.h);
        view.text = &fonts;
        wr::DrawList list;
        for (wr::Drawable* d : wr::Drawable::all())
            if (d->visible()) d->draw(list, view);
        wr::SdlCanvas canvas(s.w, s.h, fonts);
        canvas.setBandLimit(1);
        Timing one = medianDraw(canvas, list, view, background);
        canvas.setBandLimit(4);
        Timing four = medianDraw(canvas, list, view, background);
        char label[16];
        std::snprintf(label, sizeof label, "%dx%d", s.w, s.h);
        std::printf("%-11s %7.2f ms %8.2f ms %7.2f ms %7.2fx %5.1f / %4.1f ms %7.1fx  %016llx\n",
                    label, one.wallMs, one.cpuMs, four.wallMs, one.wallMs / four.wallMs,
                    s.targetOne, s.targetFour, kScalingTarget,
                    static_cast<unsigned long long>(checksum(canvas.frame())));
    }
    std::filesystem::remove_all(dir);
    return 0;
}

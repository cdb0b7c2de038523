// Drawing cost of the first level's crash scene (the frame 2 s after the crash) at 1920x1080
// and 3840x2160, on 1 and on 4 threads: plan (turning the draw list into screen triangles, on
// the calling thread) and paint together, median over the measured frames, with the thread
// scaling, beside the targets.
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

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kSceneFrame = 300; // gas from 0.5 s, the crash near 2.7 s: pieces in the air
constexpr int kWarmup = 5;
constexpr int kMeasured = 40;

struct Size {
    int w, h;
    double targetMs;
};
constexpr Size kSizes[] = {{1920, 1080, 3}, {3840, 2160, 10}};
constexpr double kScalingTarget = 3;

double medianDraw(wr::SdlCanvas& canvas, const wr::DrawList& list, const wr::ViewInfo& view,
                  wr::Color background) {
    std::vector<double> ms;
    for (int i = 0; i < kWarmup + kMeasured; ++i) {
        auto t0 = Clock::now();
        canvas.draw(list, view, background);
        if (i >= kWarmup)
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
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
    std::printf("# LV0 frame %ld, median of %d draws\n", kSceneFrame, kMeasured);
    std::printf("%-11s %10s %10s %8s %10s %8s\n", "size", "1 thread", "4 threads", "scaling",
                "target", "target");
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
        double one = medianDraw(canvas, list, view, background);
        canvas.setBandLimit(4);
        double four = medianDraw(canvas, list, view, background);
        char label[16];
        std::snprintf(label, sizeof label, "%dx%d", s.w, s.h);
        std::printf("%-11s %7.2f ms %7.2f ms %7.2fx %7.0f ms %7.1fx\n", label, one, four,
                    one / four, s.targetMs, kScalingTarget);
    }
    std::filesystem::remove_all(dir);
    return 0;
}

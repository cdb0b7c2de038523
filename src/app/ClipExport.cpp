#include "app/ClipExport.h"

#include "app/App.h"
#include "platform/render/AnimatedWebpWriter.h"
#include "platform/render/RenderSystem.h"
#include "race/CurrentScoreListener.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLaunch.h"

#include <functional>

namespace wr {
namespace {

constexpr int kExportQueue = 3; ///< frames waiting for the encoder during an export

/// Plays the replay headless, calling `afterFrame(index, replaySeconds)` after each frame.
std::string playThrough(const std::string& file, const LaunchOptions& base,
                        const std::function<void(long, double)>& afterFrame) {
    LaunchOptions o = base;
    o.headless = true;
    o.mute = true;
    long frames = -1;
    if (std::string why = ReplayLaunch::prepare(file, o, frames); !why.empty()) return why;
    ReplayLoad load = ReplayFile::load(file);
    if (!load.replay) return load.error;
    // The score is static and would otherwise carry over from the first pass.
    CurrentScoreListener::numScore = 0;
    GameSession session(o);
    if (!session.start()) return file + ": the level " + o.scene + " cannot be loaded";
    double seconds = 0;
    for (long i = 0; i < frames; ++i) {
        session.engine().frame();
        seconds += load.replay->frameTimes[static_cast<size_t>(i)];
        afterFrame(i, seconds);
    }
    return {};
}

} // namespace

std::string exportClip(const std::string& replayFile, const std::string& out,
                       const LaunchOptions& base, CrashClip::Window window) {
    if (window.to <= 0) {
        std::vector<int32_t> scores;
        std::string why = playThrough(replayFile, base, [&](long, double) {
            scores.push_back(CurrentScoreListener::numScore);
        });
        if (!why.empty()) return why;
        window = CrashClip::aroundHardestHit(*ReplayFile::load(replayFile).replay, scores);
    }
    // Headless frames come far faster than the encoder takes them: a short queue keeps the
    // waiting full-size pictures to a few instead of most of the clip.
    AnimatedWebpWriter writer(CrashClip::kWidth, CrashClip::kHeight, CrashClip::kFps, kExportQueue);
    int next = 0, count = window.frames();
    std::string why = playThrough(replayFile, base, [&](long, double seconds) {
        auto* render = RenderSystem::current();
        while (render && next < count && window.from + next / double(CrashClip::kFps) <= seconds) {
            ++next;
            if (!render->drawFrame()) continue;
            int w = 0, h = 0;
            std::vector<uint32_t> pixels = render->framePixels(w, h);
            writer.addFrame(std::move(pixels), w, h);
        }
    });
    if (!why.empty()) return why;
    std::string error;
    if (!writer.finish(out, error)) return error;
    return {};
}

} // namespace wr

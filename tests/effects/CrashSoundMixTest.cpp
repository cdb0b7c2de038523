// The crash's sound mix, measured on the mixed output of a captured LV0 run through the game's
// own loop (the headless output mixes exactly what a sound card would be given): the wall hit
// stands well above the engine around it, and the master never passes -1 dBFS.
#include "core/EventDispatcher.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SilentAudioOutput.h"
#include "support/LevelRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wr {
namespace {

constexpr long kFrameLimit = 60 * 20;
constexpr double kEngineBefore = 0.5; // seconds of engine measured before the hit
constexpr double kHitAfter = 0.4;     // seconds after the hit in which it peaks
constexpr float kMinus1dBFS = 0.89f;

/// RMS and peak of the stereo samples of [from, to) seconds.
struct Level {
    float rms = 0, peak = 0;
};
Level levelOf(const std::vector<float>& s, double from, double to) {
    size_t a = static_cast<size_t>(std::max(0.0, from) * Mixer::kSampleRate) * Mixer::kChannels;
    size_t b = std::min(s.size(), static_cast<size_t>(to * Mixer::kSampleRate) * Mixer::kChannels);
    Level l;
    double sum = 0;
    for (size_t i = a; i < b; ++i) {
        sum += double(s[i]) * s[i];
        l.peak = std::max(l.peak, std::fabs(s[i]));
    }
    l.rms = b > a ? static_cast<float>(std::sqrt(sum / double(b - a))) : 0;
    return l;
}

TEST(CrashSoundMix, TheWallHitStandsAboveTheEngineAndTheMasterStaysBelowMinus1dBFS) {
    test::resetRunCounters();
    test::TempDir dir;
    LaunchOptions o = test::gasHeldOptions(0, dir);
    o.mute = false; // headless still: the silent output mixes everything it would play
    GameSession session(o);
    ASSERT_TRUE(session.start());
    test::makeMapCurrent(0);
    auto* out = dynamic_cast<SilentAudioOutput*>(&AudioSystem::find()->output());
    ASSERT_TRUE(out);
    std::vector<float> samples;
    out->setCapture(&samples);
    double hitAt = -1;
    for (long f = 0; f < kFrameLimit && !RunSignal::hasEnded(); ++f) {
        session.run(1, true);
        long walls = EventDispatcher::postCounts()[static_cast<int>(EventID::OnCarCollisionWall)];
        if (hitAt < 0 && walls > 0)
            hitAt = double(samples.size()) / Mixer::kChannels / Mixer::kSampleRate;
    }
    out->setCapture(nullptr);
    ASSERT_GT(hitAt, 0);
    Level engine = levelOf(samples, hitAt - kEngineBefore, hitAt - 0.02);
    Level hit = levelOf(samples, hitAt - 0.02, hitAt + kHitAfter);
    Level all = levelOf(samples, 0, 1e9);
    std::printf("engine RMS before the wall hit %.3f, wall hit peak %.3f (%.1fx), master peak "
                "%.3f\n",
                engine.rms, hit.peak, hit.peak / std::max(engine.rms, 1e-6f), all.peak);
    EXPECT_GT(engine.rms, 0.01f) << "the engine runs up to the wall";
    EXPECT_GE(hit.peak, 2 * engine.rms) << "6 dB above the engine";
    EXPECT_LE(all.peak, kMinus1dBFS);
}

} // namespace
} // namespace wr

/*
 * Checks the mixer on its own by rendering blocks and comparing samples, voice positions and voice
 * counts. Nothing moves until `render` is called, so a test sets up voices, renders a known number
 * of frames and reads the result. Clips are built in memory from constant levels, ramps or square
 * waves, whose mixed values can be worked out by hand. One test renders from a second thread while
 * the first changes voices, as an audio device would.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace wr {
namespace {

/// A mono clip at the mixer's own rate holding `samples`.
AudioClipRef clipOf(std::vector<float> samples, int rate = Mixer::kSampleRate) {
    auto c = std::make_shared<AudioClip>();
    c->name = "test";
    c->sampleRate = rate;
    c->channels = 1;
    c->samples = std::move(samples);
    return c;
}

/// The left channel of `frames` rendered frames, as the voices summed it: below the limiter's
/// knee the output is the sum times the headroom.
std::vector<float> renderLeft(Mixer& m, int frames) {
    // The output is interleaved stereo, two floats a frame, so left samples sit at the even
    // indices. Rendering also moves the voices on: two calls in a row return successive parts of
    // the sound.
    std::vector<float> out(size_t(frames) * 2);
    m.render(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i)
        left.push_back(out[size_t(2 * i)] / Mixer::kHeadroom);
    return left;
}

TEST(Mixer, PitchStepsThroughTheClipWithLinearInterpolation) {
    struct Case {
        const char* what;
        int rate;
        VoiceParams params;
        std::vector<float> expected;
    };
    // Uneven steps make mistakes visible: at pitch 0.5 the values between samples are 0.2 and 0.6,
    // and the last one, 0.2, lies halfway between the final 0.4 and silence. The zeros after it
    // check that the voice has ended.
    const std::vector<float> ramp = {0, 0.4f, 0.8f, 0.4f};
    const Case cases[] = {
        {"pitch 1", Mixer::kSampleRate, {}, {0, 0.4f, 0.8f, 0.4f, 0, 0}},
        {"pitch 0.5 halves the step",
         Mixer::kSampleRate,
         {.pitch = 0.5f},
         {0, 0.2f, 0.4f, 0.6f, 0.8f, 0.6f, 0.4f, 0.2f, 0, 0}},
        {"a 24 kHz clip plays at its own speed", 24000, {}, {0, 0.2f, 0.4f, 0.6f, 0.8f, 0.6f}},
        {"pitch 2 skips every other sample", Mixer::kSampleRate, {.pitch = 2}, {0, 0.8f, 0, 0}},
        {"a loop wraps to its start",
         Mixer::kSampleRate,
         {.loop = true},
         {0, 0.4f, 0.8f, 0.4f, 0, 0.4f}},
        {"a delay holds the start back",
         Mixer::kSampleRate,
         {.delay = 2.0f / Mixer::kSampleRate},
         {0, 0, 0, 0.4f, 0.8f, 0.4f}},
        {"volume scales", Mixer::kSampleRate, {.volume = 0.5f}, {0, 0.2f, 0.4f, 0.2f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mixer for each case, so that no voice left from the case before adds to the sum.
        Mixer m;
        m.play(clipOf(ramp, c.rate), c.params);
        auto got = renderLeft(m, int(c.expected.size()));
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-6) << i;
    }
}

TEST(Mixer, BusGainsPauseAndStopsActOnTheRightVoices) {
    Mixer m;
    // A constant level gives the same sample wherever a voice stands in the clip, so the sums
    // below depend on volumes and bus gains alone.
    auto dc = clipOf(std::vector<float>(1000, 0.5f));
    VoiceId music = m.play(dc, {.loop = true, .bus = AudioBus::Music});
    VoiceId effect = m.play(dc, {.loop = true, .volume = 0.5f, .bus = AudioBus::Effects});
    EXPECT_NEAR(renderLeft(m, 1)[0], 0.5f + 0.25f, 1e-6);

    m.setBusGain(AudioBus::Music, 0.2f);
    m.setBusGain(AudioBus::Effects, 0);
    // The effect is silenced by its bus, which leaves the music at 0.5 * 0.2 = 0.1.
    EXPECT_NEAR(renderLeft(m, 1)[0], 0.1f, 1e-6);

    // The effects bus is opened again before the pause, so the zero output that follows comes from
    // the pause and not from a closed bus.
    m.setBusGain(AudioBus::Effects, 1);
    double before = m.position(effect);
    m.setPaused(true);
    EXPECT_EQ(renderLeft(m, 100)[99], 0.0f);
    EXPECT_EQ(m.position(effect), before); // halted where it was
    EXPECT_TRUE(m.isPlaying(effect));
    m.setPaused(false);
    renderLeft(m, 100);
    // Positions are in seconds. The effect has rendered 2 frames before the pause and 100 after
    // it, well inside the 1000 frame clip, so the loop has not wrapped and the plain difference
    // holds.
    EXPECT_NEAR(m.position(effect) - before, 100.0 / Mixer::kSampleRate, 1e-9);

    m.stopBus(AudioBus::Effects);
    EXPECT_FALSE(m.isPlaying(effect));
    EXPECT_TRUE(m.isPlaying(music));
    EXPECT_NEAR(renderLeft(m, 1)[0], 0.1f, 1e-6);
}

TEST(Mixer, ManyLoudVoicesStayInRangeWithoutFlatTops) {
    // A crash: every voice plays a full-scale square wave at once, each a little detuned.
    std::vector<float> square;
    // Five whole periods of 96 samples, so the loop joins without a break in the wave.
    for (int i = 0; i < 480; ++i)
        square.push_back(i % 96 < 48 ? 1.0f : -1.0f);
    // All voices begin in step, so the first frame adds up to the full number of voices. The
    // detuning then shifts them against each other: with 8 voices the pitches run from 1.00 to
    // 1.07.
    for (int voices : {1, 8, Mixer::kMaxVoices}) {
        SCOPED_TRACE(voices);
        Mixer m;
        for (int v = 0; v < voices; ++v)
            m.play(clipOf(square), {.loop = true, .pitch = 1.0f + 0.01f * float(v)});
        std::vector<float> out(4800 * 2);
        m.render(out.data(), 4800);
        float peak = 0;
        int atFullScale = 0;
        for (float s : out) {
            peak = std::max(peak, std::abs(s));
            atFullScale += std::abs(s) >= 0.999f;
        }
        EXPECT_LT(peak, 1.0f);
        EXPECT_LT(peak, Mixer::kLimiterCeiling) << "never above -1 dBFS";
        EXPECT_EQ(atFullScale, 0) << "a hard clip flattens the peaks at full scale";
        EXPECT_GT(peak, Mixer::kLimiterKnee) << "loud stays loud";
    }
    // The limiter bends smoothly: it keeps the order of levels and is continuous at the knee.
    float k = Mixer::kLimiterKnee;
    // Below the knee a sample passes unchanged. Above it the curve rises ever more slowly towards
    // the ceiling, so 4 still comes out louder than 2 while 1000 stays under 0.89. Negative
    // samples mirror positive ones.
    EXPECT_FLOAT_EQ(Mixer::softLimit(k * 0.5f), k * 0.5f);
    EXPECT_NEAR(Mixer::softLimit(k + 1e-4f), k + 1e-4f, 1e-6f);
    EXPECT_LT(Mixer::softLimit(2), Mixer::softLimit(4));
    EXPECT_FLOAT_EQ(Mixer::softLimit(-3), -Mixer::softLimit(3));
    EXPECT_LT(Mixer::softLimit(1000), 0.89f) << "-1 dBFS";
    EXPECT_GT(Mixer::softLimit(1000), 0.88f);
}

TEST(Mixer, AFullMixerGivesWayWithTheOldestEffectNotTheMusic) {
    Mixer m;
    auto dc = clipOf(std::vector<float>(100, 0.1f));
    // The music starts before the effects, so it is the oldest voice of all. Choosing the voice to
    // drop by age alone would end the music.
    VoiceId music = m.play(dc, {.loop = true, .bus = AudioBus::Music});
    VoiceId oldest = m.play(dc, {.loop = true});
    // Counting from 2 allows for the two voices above and fills the mixer exactly to its limit.
    // The play call after the loop is the first that needs a place freed.
    for (int i = 2; i < Mixer::kMaxVoices; ++i)
        m.play(dc, {.loop = true});
    VoiceId newest = m.play(dc, {.loop = true});
    EXPECT_EQ(m.voiceCount(), size_t(Mixer::kMaxVoices));
    EXPECT_TRUE(m.isPlaying(music));
    EXPECT_FALSE(m.isPlaying(oldest));
    EXPECT_TRUE(m.isPlaying(newest));
    // Without a clip no voice starts, and 0 is the id that says so.
    EXPECT_EQ(m.play(nullptr, {}), 0u);
}

TEST(Mixer, TheDeviceThreadRendersWhileTheGameChangesVoices) {
    Mixer m;
    auto dc = clipOf(std::vector<float>(64, 0.01f));
    std::atomic<bool> done{false};
    std::atomic<long> chunks{0};
    std::thread device([&] {
        std::vector<float> out(256 * 2);
        while (!done) {
            m.render(out.data(), 256);
            chunks += 1;
        }
    });
    for (int i = 0; i < 5000; ++i) {
        // Two out of three voices don't loop and last just 64 samples, so the device thread may
        // end one before the calls below use its id. Those calls have to cope with an id whose
        // voice is gone.
        VoiceId v = m.play(dc, {.loop = i % 3 == 0, .pitch = 0.5f + float(i % 7) * 0.25f});
        if (i % 2) m.setVolume(v, 0.5f);
        if (i % 5 == 0) m.stop(v);
        if (i % 97 == 0) m.stopBus(AudioBus::Effects);
        // An upper bound is all that can be checked here, since voices end on the other thread at
        // any moment.
        EXPECT_LE(m.voiceCount(), size_t(Mixer::kMaxVoices));
    }
    // The loop above can finish before the new thread gets going, and then nothing would have run
    // side by side.
    while (chunks < 10)
        std::this_thread::yield(); // the device thread has really run
    // Has to come before the join, which would otherwise wait forever for the render loop.
    done = true;
    device.join();
}

// A voice nobody hears (volume 0, or its bus at 0) is not mixed, but it keeps its timing: it
// moves through its clip and ends exactly as an audible twin does, and silence stays zeros.
TEST(Mixer, MutedVoicesKeepTheirTimingAndLeaveTheOutputSilent) {
    struct Case {
        const char* what;
        float volume;
        float musicBus;
    };
    const Case cases[] = {{"volume 0", 0.0f, 1.0f}, {"bus at 0", 1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> samples(1000, 0.5f);
        Mixer muted, audible;
        muted.setBusGain(AudioBus::Music, c.musicBus);
        VoiceParams params{.loop = false,
                           .delay = 0.001f,
                           .volume = c.volume,
                           .pitch = 0.7f,
                           .bus = AudioBus::Music};
        VoiceId quiet = muted.play(clipOf(samples), params);
        VoiceId loud = audible.play(clipOf(samples),
                                    VoiceParams{.loop = false, .delay = 0.001f, .pitch = 0.7f});
        for (int block = 0; block < 6; ++block) {
            // Filled with 1 beforehand, so the zeros checked below show that the mixer writes
            // silence even when it mixes nothing.
            std::vector<float> out(512 * 2, 1.0f);
            muted.render(out.data(), 512);
            audible.render(std::vector<float>(512 * 2).data(), 512);
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
            // Compared for exact equality: a silent voice has to take the same steps as an audible
            // one, not merely end up close to it.
            EXPECT_EQ(muted.position(quiet), audible.position(loud)) << "block " << block;
            EXPECT_EQ(muted.isPlaying(quiet), audible.isPlaying(loud)) << "block " << block;
        }
        EXPECT_FALSE(muted.isPlaying(quiet)) << "1000 frames at 0.7 end within 3072";
    }
}

} // namespace
} // namespace wr

// The generated sound bank holds every clip the game plays, each a real, audible sound.
#include "platform/audio/ClipLibrary.h"
#include "platform/runtime/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

// Loads clips from the Sounds folder and judges them by their samples. One test holds each clip's
// length, peak and RMS level against limits and then compares the size of the bank with its own
// table, so a clip added to the bank needs a row there too. The other test checks that the clips
// it names can repeat without a jump where the end meets the start.
struct ClipFacts {
    double peak = 0, rms = 0;
};

// The rms field first gathers the sum of squares and becomes the root of their mean only at the
// end. Samples of all channels are pooled. An empty clip gives 0/0, a NaN, which fails the lower
// limit.
ClipFacts factsOf(const AudioClip& c) {
    ClipFacts f;
    for (float v : c.samples) {
        f.peak = std::max(f.peak, double(std::fabs(v)));
        f.rms += double(v) * v;
    }
    f.rms = std::sqrt(f.rms / double(c.samples.size()));
    return f;
}

TEST(SoundBank, EveryClipTheGamePlaysExistsAndIsAudible) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        // cries
        {"scream_0", 0.8, 2},
        {"scream_2", 0.8, 2},
        {"scream_3", 0.8, 2},
        {"9928", 0.2, 1.2},
        {"9929", 0.2, 1.2},
        {"9930", 0.2, 1.2},
        {"9931", 0.2, 1.2},
        {"9932", 0.2, 1.2},
        {"9937", 0.2, 1.2},
        {"9938", 0.2, 1.2},
        {"9939", 0.2, 1.2},
        {"9940", 0.2, 1.2},
        // body impacts
        {"impact_1", 0.15, 1},
        {"impact_3", 0.15, 1},
        {"impact_4", 0.15, 1},
        {"impact_5", 0.15, 1},
        // hits, crashes and blasts
        {"crash", 0.8, 3},
        {"crash-1", 0.8, 3},
        {"explosion", 1.5, 4},
        {"bone-crack", 0.1, 1},
        {"Cannon+3", 0.8, 3},
        {"wind01", 0.5, 3},
        {"ArrowShoosh2", 0.2, 1.5},
        // interface
        {"click", 0.02, 0.3},
        {"purchase", 0.4, 2},
        {"no_money", 0.2, 1.5},
        {"no-money", 0.2, 1.5},
        {"Win", 0.8, 3},
        // engines and the vehicles' start sounds
        {"jeep", 0.5, 3},
        {"SportbikeMotor", 1, 5},
        {"formula+1", 0.8, 4},
        {"start_Standart", 1, 4},
        {"start_SUV", 1, 4},
        {"start_MotorBike", 1, 4},
        {"start_JeepCar", 1, 4},
        {"start_MonterStruck", 1, 4},
        {"start_SportCar", 1, 4},
        {"start_Tank", 1, 4},
        {"start_SuperMotor", 1, 4},
        {"start_OptimusCar", 1, 4},
        {"start_DarkCar", 1, 4},
        // music
        {"background-music", 20, 40},
    };
    ClipLibrary bank(Resources().root() / "Sounds");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipRef clip = bank.load(c.name);
        // A null clip is dereferenced just below, so this must stop the test rather than carry on
        // to the next row.
        ASSERT_TRUE(clip) << "missing " << bank.fileOf(c.name);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        ClipFacts f = factsOf(*clip);
        EXPECT_GT(f.peak, 0.3);   // clearly audible
        EXPECT_LT(f.peak, 0.999); // not clipped
        EXPECT_GT(f.rms, 0.02);   // not a lone click in silence
    }
    // Each listed name has loaded by now, so with no name listed twice, an equal count leaves no
    // room for an unlisted clip.
    EXPECT_EQ(bank.names().size(), std::size(cases)) << "a clip the game never plays";
}

TEST(SoundBank, LoopedClipsCloseSeamlessly) {
    ClipLibrary bank(Resources().root() / "Sounds");
    for (const char* name : {"jeep", "background-music"}) {
        SCOPED_TRACE(name);
        AudioClipRef clip = bank.load(name);
        ASSERT_TRUE(clip);
        const auto& s = clip->samples;
        size_t ch = size_t(clip->channels);
        // The jump from the last frame back to the first is no larger than the clip's own
        // largest steps between neighbours.
        std::vector<float> steps;
        // Samples are interleaved, so stepping back by the channel count compares a channel with
        // itself: in stereo, s[2] with s[0] and s[3] with s[1].
        for (size_t i = ch; i < s.size(); i += ch)
            steps.push_back(std::fabs(s[i] - s[i - ch]));
        std::sort(steps.begin(), steps.end());
        // The 99th percentile keeps a few extreme steps from raising the limit. With 1000 steps it
        // is the sorted entry 990.
        float p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(s[0] - s[s.size() - ch]), p99);
    }
}

} // namespace
} // namespace wr

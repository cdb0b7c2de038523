#pragma once
// Formant synthesis of a human voice: a glottal pulse train with jitter, vibrato and growl,
// aspiration noise, and a cascade of four vocal-tract resonators gliding between vowels.
#include "Dsp.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace soundgen {

struct VoiceParams {
    double duration = 0.5;
    /// Vowel targets over time: 'a' father, 'A' cat, 'U' but, 'o' law, 'u' boot, 'e' bet,
    /// 'i' beet, 'r' her.
    std::vector<std::pair<double, char>> vowels;
    Curve pitch{{0, 200}};  ///< fundamental, Hz
    Curve level{{0, 1}};    ///< voiced loudness 0..1
    Curve breath{{0, 0.1}}; ///< aspiration loudness 0..1
    double jitter = 0.02;   ///< random change of each period's length (fraction)
    double shimmer = 0.15;  ///< random change of each period's loudness (fraction)
    double growl = 0;       ///< 0..1: alternate periods weaker (a rough, strained voice)
    double vibratoHz = 5.5;
    double vibratoSemis = 0.25;
    double tract = 1;    ///< formant scale; above 1 is a smaller, higher voice
    double effort = 0.5; ///< 0 soft .. 1 pressed, bright (a scream)
    uint64_t seed = 1;
};

/// Renders the voice; peak about 1.
Mono voice(const VoiceParams& params);

/// A noise consonant ("ch", "sh", "f", "h"): band-passed noise with a quick rise and fall.
Mono fricative(uint64_t seed, double seconds, double centerHz, double q, double attack);

} // namespace soundgen

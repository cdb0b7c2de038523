/*
 * Builds a voice sample by sample: a glottal pulse train plus breath noise passes through four
 * resonators in series, then through filters that shape its brightness, and is normalized at the
 * end. Pitch, loudness, breath and vowel are looked up afresh at each sample, while the random
 * variations are drawn once per glottal period and held. Noise consonants take a separate, simpler
 * path through two band-pass filters. Each call seeds its own generator, so equal parameters draw
 * the same random sequence.
 */
#include "Voice.h"

#include <algorithm>
#include <array>

namespace soundgen {
namespace {

struct Formants {
    std::array<double, 4> freq;
    std::array<double, 4> bandwidth;
};

Formants vowelFormants(char v) {
    switch (v) {
    case 'a':
        return {{760, 1200, 2600, 3400}, {90, 110, 160, 220}};
    case 'A':
        return {{700, 1650, 2500, 3400}, {90, 110, 160, 220}};
    case 'U':
        return {{640, 1250, 2550, 3350}, {90, 110, 160, 220}};
    case 'o':
        return {{560, 900, 2500, 3300}, {80, 100, 160, 220}};
    case 'u':
        return {{330, 850, 2300, 3200}, {70, 100, 150, 220}};
    case 'e':
        return {{550, 1800, 2550, 3400}, {80, 110, 160, 220}};
    case 'i':
        return {{300, 2250, 3000, 3600}, {70, 110, 160, 220}};
    case 'r':
        return {{480, 1350, 1700, 3300}, {90, 110, 130, 220}};
    default:
        return {{500, 1500, 2500, 3400}, {90, 110, 160, 220}};
    }
}

// Blends linearly between neighbouring vowel targets and holds the first and last outside their
// range. Halfway from 'a' to 'i' the first formant is (760 + 300) / 2 = 530 Hz. Times must ascend;
// two equal times make a sudden switch, and the division never sees that zero gap.
Formants formantsAt(const VoiceParams& s, double t) {
    const auto& k = s.vowels;
    if (k.empty()) return vowelFormants('a');
    if (t <= k.front().first) return vowelFormants(k.front().second);
    for (size_t i = 1; i < k.size(); ++i)
        if (t < k[i].first) {
            Formants a = vowelFormants(k[i - 1].second), b = vowelFormants(k[i].second);
            double u = (t - k[i - 1].first) / (k[i].first - k[i - 1].first);
            for (size_t j = 0; j < 4; ++j) {
                a.freq[j] += (b.freq[j] - a.freq[j]) * u;
                a.bandwidth[j] += (b.bandwidth[j] - a.bandwidth[j]) * u;
            }
            return a;
        }
    return vowelFormants(k.back().second);
}

/// Rosenberg glottal flow over one period (0 closed .. 1 fully open).
double glottalFlow(double phase, double openQuotient) {
    // The flow opens more slowly than it closes, and rests at 0 for the remainder of the period.
    // An open quotient of 0.5 gives 0.31 rising, 0.19 falling and 0.5 closed.
    double rise = 0.62 * openQuotient, fall = 0.38 * openQuotient;
    if (phase < rise) return 0.5 * (1 - dcos(kPi * phase / rise));
    if (phase < rise + fall) return dcos(kPi / 2 * (phase - rise) / fall);
    return 0;
}

} // namespace

Mono voice(const VoiceParams& s) {
    Rng rng(s.seed);
    Mono out(samplesOf(s.duration), 0.0);
    std::array<Resonator, 4> tract{};
    OnePole lowCut, highCut, presence;
    double phase = 0, prevFlow = 0;
    double periodScale = 1, periodGain = 1;
    long period = 0;
    // More effort shortens the open part, from 0.75 of the period down to 0.4.
    double openQuotient = 0.75 - 0.35 * s.effort;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        double vib = s.vibratoSemis * dsin(kTwoPi * s.vibratoHz * t);
        double f0 = semis(s.pitch.at(t), vib) * periodScale;
        phase += f0 / kRate;
        if (phase >= 1) { // a new glottal period: fresh jitter, shimmer and growl
            phase -= 1;
            period += 1;
            periodScale = 1 + s.jitter * rng.gauss();
            // Growl weakens the odd periods, down to 0.3 of their loudness at full growl.
            periodGain = (1 + s.shimmer * rng.gauss()) * (period % 2 ? 1 - 0.7 * s.growl : 1);
        }
        double flow = glottalFlow(phase, openQuotient);
        // The slope of the flow, divided by f0 so that higher notes do not get louder merely by
        // changing faster; the floor of 60 keeps the divisor from getting too small.
        double source = (flow - prevFlow) * kRate / std::max(f0, 60.0) * 0.05; // radiation
        prevFlow = flow;
        // Breath noise swells as the glottis opens but keeps 35% when it is closed. It is added
        // after the period gain, so shimmer and growl leave it alone.
        double aspiration = rng.bipolar() * (0.35 + 0.65 * flow) * s.breath.at(t) * 0.6;
        double x = source * periodGain * s.level.at(t) + aspiration;
        Formants f = formantsAt(s, t);
        for (size_t j = 0; j < 4; ++j) {
            double freq = f.freq[j] * s.tract;
            if (j == 0) freq = std::max(freq, f0 * 1.15); // a high cry opens the jaw
            x = tract[j].run(x, freq, f.bandwidth[j] * (1 + 0.5 * s.effort));
        }
        x += (1 + 3 * s.effort) * presence.highpass(x, 1500); // a strained voice is brighter
        x = lowCut.lowpass(x, 7000);
        // Subtracting what lies below about 90 Hz leaves a high-pass that removes rumble.
        out[i] = x - highCut.lowpass(x, 90);
    }
    normalize(out, 1.0);
    return out;
}

Mono fricative(uint64_t seed, double seconds, double centerHz, double q, double attack) {
    Rng rng(seed);
    Mono m(samplesOf(seconds), 0.0);
    Svf band, narrow;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // Rises over `attack` and falls during the last 60%: a 0.1 s sound starts to fade at 0.04
        // s.
        double env = std::min(1.0, t / attack) * std::min(1.0, (seconds - t) / (seconds * 0.6));
        double x = band.bandpass(rng.bipolar(), centerHz, q);
        m[i] = narrow.bandpass(x, centerHz, q) * env;
    }
    normalize(m, 1.0);
    return m;
}

} // namespace soundgen

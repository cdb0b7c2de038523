// Menu and shop sounds: the click, the till of a purchase, the refusal, the reward jingle.
#include "Sounds.h"

#include <algorithm>

namespace soundgen {
namespace {

/// A bell-like tone: a few bright partials with their own decays.
Mono bell(Rng& rng, double hz, double seconds, double decay) {
    return modal(hz,
                 {{1, 1, decay},
                  {2.01, 0.45, decay * 0.6},
                  {2.76, 0.25, decay * 0.4},
                  {4.1, 0.15, decay * 0.25},
                  {5.4, 0.08, decay * 0.15}},
                 seconds, rng);
}

/// A soft synth note for the refusal: square wave, low-passed, bending down.
Mono buzz(double hz, double bendSemis, double seconds) {
    Mono m(samplesOf(seconds));
    Svf tone;
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double f = semis(hz, bendSemis * t / seconds);
        phase += f / kRate;
        if (phase >= 1) phase -= 1;
        m[i] = tone.lowpass(squareWave(phase, f / kRate), 1400, 0.8) *
               adsr(t, 0.008, 0.05, 0.7, 0.06, seconds - 0.06);
    }
    return m;
}

Clip finish(Mono m, double peak) {
    removeDc(m);
    fadeEdges(m, 0.0005, 0.01);
    normalize(m, peak);
    return {std::move(m), {}};
}

} // namespace

Clip click() {
    Rng rng(800);
    Mono m = modal(1900, {{1, 1, 0.006}, {1.78, 0.6, 0.004}, {3.1, 0.3, 0.003}}, 0.05, rng);
    Svf edge;
    for (size_t i = 0; i < samplesOf(0.002); ++i)
        m[i] += edge.highpass(rng.bipolar(), 3000, 0.7);
    return finish(m, 0.8);
}

Clip purchase() {
    Rng rng(900);
    Mono m = silence(1.2);
    Svf clack;
    Mono ka(samplesOf(0.05)); // the till's lever and drawer
    for (size_t i = 0; i < ka.size(); ++i)
        ka[i] = clack.bandpass(rng.bipolar(), 1500, 1.5) * decayEnv(double(i) / kRate, 0.008);
    mixInto(m, ka, 0, 0.8);
    mixInto(m, modal(140, {{1, 1, 0.04}}, 0.1, rng), 0.03, 0.5);
    mixInto(m, bell(rng, 1319, 1.0, 0.5), 0.07, 0.7);  // "ka-"
    mixInto(m, bell(rng, 2093, 1.0, 0.55), 0.16, 0.8); // "-ching"
    for (int k = 0; k < 12; ++k)                       // coins
        mixInto(m, modal(rng.range(3200, 5200), {{1, 1, 0.04}, {2.3, 0.4, 0.02}}, 0.12, rng),
                0.12 + 0.4 * rng.uniform(), rng.range(0.08, 0.2));
    return finish(m, 0.85);
}

Clip noMoney(int variant) {
    Mono m = silence(0.6);
    if (variant == 0) { // "uh-uh": two low buzzes, the second lower
        mixInto(m, buzz(196, -0.5, 0.16), 0, 1.0);
        mixInto(m, buzz(147, -1.5, 0.3), 0.22, 1.0);
    } else { // "bonk bonk": two dull falling tones
        for (int k = 0; k < 2; ++k) {
            Mono note(samplesOf(0.22));
            double phase = 0;
            for (size_t i = 0; i < note.size(); ++i) {
                double t = double(i) / kRate;
                double f = semis(k == 0 ? 330 : 247, -3 * t / 0.22);
                phase += f / kRate;
                if (phase >= 1) phase -= 1;
                note[i] = triangleWave(phase) * decayEnv(t, 0.09) * std::min(1.0, t / 0.004);
            }
            mixInto(m, note, 0.2 * k, 1.0);
        }
    }
    return finish(m, 0.8);
}

Clip winJingle() {
    Rng rng(1000);
    Mono m = silence(1.9);
    int notes[] = {72, 76, 79, 84}; // C E G C: up the major chord
    for (int k = 0; k < 4; ++k)
        mixInto(m, bell(rng, midiHz(notes[k]), 0.6, 0.25), 0.09 * k, 0.6);
    for (int n : {84, 88, 91}) // and the held chord on top
        mixInto(m, bell(rng, midiHz(n), 1.5, 0.7), 0.38, 0.45);
    for (int k = 0; k < 20; ++k) // sparkle
        mixInto(m, modal(rng.range(4000, 8000), {{1, 1, 0.05}}, 0.15, rng),
                0.35 + 1.1 * rng.uniform(), rng.range(0.03, 0.1) * (1 - 0.03 * k));
    Reverb room(0.05, 0.75, 0.3);
    Mono wet = m;
    for (double& v : wet)
        v = room.run(v);
    mixInto(m, wet, 0, 0.3);
    return finish(m, 0.85);
}

} // namespace soundgen

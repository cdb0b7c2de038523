// The background music: 16 bars in A minor at 120 beats a minute (32 s) with drums, bass,
// pad chords, an arpeggio and a lead melody, rendered so that its end flows into its start.
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {
namespace {

constexpr double kStep = 0.25; // an eighth note at 120 beats a minute
constexpr int kStepsPerBar = 8;
constexpr int kBars = 16;
// 16 bars * 8 steps * 0.25 s = 32 s, the length of the finished clip.
constexpr double kLoopSeconds = kBars * kStepsPerBar * kStep;
// Extra room past the last bar for releases, echoes and reverb, which backgroundMusic() folds back
// onto the start. It has to stay shorter than the loop, because the fold goes round only once.
constexpr double kTailSeconds = 4;

// Both channels start as silence of loop plus tail, 36 s, so the parts can be added in any order
// and notes of the last bar can ring on.
struct Stereo {
    Mono l = silence(kLoopSeconds + kTailSeconds), r = silence(kLoopSeconds + kTailSeconds);
};

/// Adds `src` at `at` seconds, placed by `pan` (-1 left .. 1 right) with equal power.
void place(Stereo& dst, const Mono& src, double at, double gain, double pan) {
    // Maps pan to an angle from 0 to pi/2: -1 puts everything on the left, 0 gives each side about
    // 0.707, 1 puts everything on the right. The squares of the two gains add up to 1.
    double a = (pan + 1) * kPi / 4;
    mixInto(dst.l, src, at, gain * dcos(a));
    mixInto(dst.r, src, at, gain * dsin(a));
}

// `step` may be fractional: bar 15, step 7.5 gives (120 + 7.5) * 0.25 = 31.875 s.
double barTime(int bar, double step) {
    return (bar * kStepsPerBar + step) * kStep;
}

// ---- instruments ----

Mono kick() {
    Mono m(samplesOf(0.35));
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // The pitch sinks towards 48 Hz as the envelope dies away. Summing the phase step by step
        // keeps the sine continuous while its frequency changes.
        phase += (48 + 112 * decayEnv(t, 0.03)) / kRate;
        m[i] = dsin(kTwoPi * phase) * decayEnv(t, 0.16) * std::min(1.0, t / 0.001);
    }
    return m;
}

Mono snare(Rng& rng) {
    Mono m(samplesOf(0.25));
    Svf body, sizzle;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // One noise value feeds both filters, so the body and the sizzle come from the same burst;
        // each filter keeps its own state.
        double n = rng.bipolar();
        m[i] = 0.5 * dsin(kTwoPi * 185 * t) * decayEnv(t, 0.05) +
               body.bandpass(n, 2000, 0.6) * decayEnv(t, 0.09) +
               0.5 * sizzle.highpass(n, 5000, 0.7) * decayEnv(t, 0.05);
    }
    return m;
}

Mono hat(Rng& rng, bool open) {
    Mono m(samplesOf(open ? 0.25 : 0.06));
    Svf f;
    for (size_t i = 0; i < m.size(); ++i)
        m[i] =
            f.highpass(rng.bipolar(), 7000, 0.8) * decayEnv(double(i) / kRate, open ? 0.12 : 0.022);
    return m;
}

Mono bassNote(double hz, double seconds) {
    // The extra 0.06 s holds the 0.05 s release that follows `seconds`; a shorter buffer would cut
    // the note off. The lead and pad notes leave room in the same way.
    Mono m(samplesOf(seconds + 0.06));
    Svf f;
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        phase += hz / kRate;
        if (phase >= 1) phase -= 1;
        double x = sawWave(phase, hz / kRate) + 0.6 * dsin(kTwoPi * phase);
        m[i] = f.lowpass(x, 220 + 1300 * decayEnv(t, 0.07), 1.3) *
               adsr(t, 0.004, 0.1, 0.7, 0.05, seconds);
    }
    return m;
}

Mono leadNote(double hz, double seconds) {
    Mono m(samplesOf(seconds + 0.1));
    Svf f;
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // Vibrato waits 0.15 s so that the attack is steady. It changes only the phase increment,
        // so its onset bends the pitch without a jump in the waveform.
        double vib = t > 0.15 ? 0.12 * dsin(kTwoPi * 5.5 * t) : 0;
        double fr = semis(hz, vib);
        phase += fr / kRate;
        if (phase >= 1) phase -= 1;
        m[i] = f.lowpass(squareWave(phase, fr / kRate, 0.3), 3200, 0.9) *
               adsr(t, 0.01, 0.12, 0.7, 0.09, seconds);
    }
    return m;
}

Mono padNote(double hz, double seconds, double detuneCents) {
    Mono m(samplesOf(seconds + 0.6));
    Svf f;
    // The second saw starts at another point of its cycle, so the two do not begin in step. With 7
    // cents of detune they run 0.07 semitones above and below `hz` and beat slowly against each
    // other.
    double p1 = 0, p2 = 0.37;
    double f1 = semis(hz, detuneCents / 100), f2 = semis(hz, -detuneCents / 100);
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        p1 += f1 / kRate;
        p2 += f2 / kRate;
        if (p1 >= 1) p1 -= 1;
        if (p2 >= 1) p2 -= 1;
        double x = sawWave(p1, f1 / kRate) + sawWave(p2, f2 / kRate);
        m[i] = f.lowpass(x, 1100, 0.7) * adsr(t, 0.35, 0.5, 0.8, 0.55, seconds);
    }
    return m;
}

Mono pluckNote(double hz) {
    Mono m(samplesOf(0.3));
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // The pitch is fixed, so the phase follows directly from time; cutting off the whole part
        // leaves 0..1, which works because `ph` is never negative.
        double ph = hz * t;
        m[i] = triangleWave(ph - double(long(ph))) * decayEnv(t, 0.09) * std::min(1.0, t / 0.002);
    }
    return m;
}

// ---- the score ----

struct Note {
    double step; // eighth notes into the bar
    int midi;
    // Length in eighth notes; melody() sounds 92% of it, leaving a small gap before the next note.
    double steps;
};

// Indexed by bar % 4. arpeggio() reads three notes of each chord, and pads() spreads three across
// the stereo field, so the chords must keep that size.
const std::vector<std::vector<int>> kChords = {
    {57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}}; // Am F C G
// Roots in the same order as kChords; change both together.
const int kBassRoot[] = {45, 41, 48, 43};
// Semitones above the root for each eighth of the bar; 12 is the octave.
const int kBassPattern[] = {0, 0, 12, 0, 0, 12, 0, 12};

const std::vector<std::vector<Note>> kMelodyA = {
    {{0, 76, 2}, {2, 81, 1}, {3, 79, 1}, {4, 76, 2}, {6, 72, 2}},
    {{0, 74, 1}, {1, 72, 1}, {2, 69, 2}, {4, 72, 2}, {6, 77, 2}},
    {{0, 76, 2}, {2, 79, 2}, {4, 76, 1}, {5, 74, 1}, {6, 72, 2}},
    {{0, 74, 3}, {3, 71, 1}, {4, 67, 2}, {6, 71, 1}, {7, 74, 1}}};
const std::vector<std::vector<Note>> kMelodyB = {
    {{0, 81, 1}, {1, 81, 1}, {2, 84, 2}, {4, 83, 1}, {5, 81, 1}, {6, 76, 2}},
    {{0, 77, 2}, {2, 81, 1}, {3, 84, 1}, {4, 81, 2}, {6, 77, 2}},
    {{0, 79, 1}, {1, 76, 1}, {2, 79, 1}, {3, 84, 1}, {4, 83, 2}, {6, 79, 2}},
    {{0, 83, 2}, {2, 81, 1}, {3, 79, 1}, {4, 74, 3}}};
// Takes the place of the fourth phrase in the very last bar.
const std::vector<Note> kMelodyEnding = {{0, 74, 2}, {2, 79, 2}, {4, 71, 2}, {6, 76, 2}};

// The kick has no noise, so one rendering serves every hit. Hats and snares draw fresh noise from
// the shared `rng`, so reordering these calls changes how later hits sound.
void drums(Stereo& s, Rng& rng) {
    Mono k = kick();
    for (int bar = 0; bar < kBars; ++bar) {
        for (double st : {0.0, 4.0})
            place(s, k, barTime(bar, st), 0.9, 0);
        if (bar % 2 == 1) place(s, k, barTime(bar, 7), 0.6, 0);
        for (int st = 0; st < kStepsPerBar; ++st) {
            bool open = st == 7 && bar % 2 == 1;
            place(s, hat(rng, open), barTime(bar, st), st % 2 ? 0.22 : 0.32, 0.3);
        }
        if (bar >= 2)
            for (double st : {2.0, 6.0})
                place(s, snare(rng), barTime(bar, st), 0.55, -0.1);
    }
    for (double st : {6.5, 7.0, 7.5}) // fill into the top of the loop
        place(s, snare(rng), barTime(kBars - 1, st), 0.35, -0.1);
}

void bass(Stereo& s) {
    for (int bar = 0; bar < kBars; ++bar)
        for (int st = 0; st < kStepsPerBar; ++st)
            place(s, bassNote(midiHz(kBassRoot[bar % 4] + kBassPattern[st]), kStep * 0.8),
                  barTime(bar, st), 0.55, 0);
}

// The three notes sit at pan -0.6, 0 and 0.6. Each rings past its bar, so its release overlaps the
// slow attack of the next chord.
void pads(Stereo& s) {
    for (int bar = 0; bar < kBars; ++bar) {
        const auto& chord = kChords[size_t(bar % 4)];
        for (size_t n = 0; n < chord.size(); ++n) {
            double pan = -0.6 + 0.6 * double(n);
            place(s, padNote(midiHz(chord[n]), kStepsPerBar * kStep, 7), barTime(bar, 0), 0.12,
                  pan);
        }
    }
}

void arpeggio(Stereo& s) {
    for (int bar = 0; bar < kBars; ++bar) {
        if (bar >= 4 && bar < 8) continue; // room for the first melody
        const auto& chord = kChords[size_t(bar % 4)];
        double gain = bar < 4 ? 0.14 : 0.1;
        for (int k = 0; k < 16; ++k) {
            // Climbs the chord an octave up, then again two octaves up: Am gives 69, 72, 76, 81,
            // 84, 88. The six-note figure restarts with each bar, so the 16 notes end four into
            // its third pass.
            int note = chord[size_t(k % 3)] + 12 + (k % 6 >= 3 ? 12 : 0);
            place(s, pluckNote(midiHz(note)), barTime(bar, k * 0.5), gain, k % 2 ? 0.5 : -0.5);
        }
    }
}

void melody(Stereo& lead) {
    for (int bar = 4; bar < kBars; ++bar) {
        // The lead enters at bar 4: A in bars 4-7, B in 8-11, then A again with its last bar
        // replaced by the ending.
        const auto& phrase = bar < 8 ? kMelodyA : bar < 12 ? kMelodyB : kMelodyA;
        const auto& notes = bar == kBars - 1 ? kMelodyEnding : phrase[size_t(bar % 4)];
        for (const Note& n : notes)
            place(lead, leadNote(midiHz(n.midi), n.steps * kStep * 0.92), barTime(bar, n.step), 0.3,
                  0);
    }
}

/// Dotted-eighth ping-pong echo of the lead.
void echo(Stereo& lead) {
    const size_t d = samplesOf(kStep * 1.5);
    // Working forwards in place makes this a feedback echo: the samples read `d` back already hold
    // earlier echoes, so repeats fade by 0.35, then about 0.12. Both channels must have equal
    // length.
    for (size_t i = d; i < lead.l.size(); ++i) {
        lead.l[i] += 0.35 * lead.r[i - d];
        lead.r[i] += 0.35 * lead.l[i - d];
    }
}

} // namespace

Clip backgroundMusic() {
    Rng rng(1500);
    // The lead has its own buffer so that only it gets the echo, which runs before the reverb so
    // that the repeats reverberate too.
    Stereo mix, lead;
    drums(mix, rng);
    bass(mix);
    pads(mix);
    arpeggio(mix);
    melody(lead);
    size_t total = std::max(mix.l.size(), lead.l.size());
    for (Mono* m : {&mix.l, &mix.r, &lead.l, &lead.r})
        m->resize(total, 0.0);
    echo(lead);
    Reverb roomL(0.05, 0.8, 0.35), roomR(0.057, 0.8, 0.35);
    for (size_t i = 0; i < mix.l.size(); ++i) {
        double l = mix.l[i] + lead.l[i], r = mix.r[i] + lead.r[i];
        mix.l[i] = l + 0.25 * roomL.run(l);
        mix.r[i] = r + 0.25 * roomR.run(r);
    }
    // Whatever rings past the last bar belongs to the top of the next pass.
    size_t n = samplesOf(kLoopSeconds);
    // Adds the tail to the start, so a sample at 32.5 s lands at 0.5 s. This must come before the
    // resize below, which discards the tail.
    for (size_t i = n; i < mix.l.size(); ++i) {
        mix.l[i - n] += mix.l[i];
        mix.r[i - n] += mix.r[i];
    }
    mix.l.resize(n);
    mix.r.resize(n);
    double top = 0;
    // Measured after the fold, which can raise the peak, and over both channels together so that
    // one shared gain keeps the stereo balance.
    for (size_t i = 0; i < n; ++i)
        top = std::max({top, std::fabs(mix.l[i]), std::fabs(mix.r[i])});
    for (size_t i = 0; i < n; ++i) {
        // The loudest sample enters softClip at 1.1, and the result is scaled down to leave
        // headroom. No edge fade follows, as it would leave a dip at the loop point.
        mix.l[i] = softClip(mix.l[i] / top * 1.1) * 0.6;
        mix.r[i] = softClip(mix.r[i] / top * 1.1) * 0.6;
    }
    return {mix.l, mix.r};
}

} // namespace soundgen

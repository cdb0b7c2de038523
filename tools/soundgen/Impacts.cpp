// Body hits, vehicle crashes, explosions, cracking bones and the tank's cannon.
#include "Sounds.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

/// A falling sine: the low "thump" of a heavy hit.
Mono thump(double startHz, double endHz, double sweepTau, double decayTau, double seconds) {
    Mono m(samplesOf(seconds));
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double f = endHz + (startHz - endHz) * decayEnv(t, sweepTau);
        // Phase is summed step by step because the pitch moves; multiplying the current frequency
        // by t would bend the sweep.
        phase += f / kRate;
        // The 1.5 ms ramp, 36 samples, starts the wave from zero and avoids a click.
        m[i] = dsin(kTwoPi * phase) * decayEnv(t, decayTau) * std::min(1.0, t / 0.0015);
    }
    return m;
}

/// Noise through a low-pass whose cutoff falls from `fromHz` to `toHz`.
Mono sweptNoise(Rng& rng, double fromHz, double toHz, double sweepTau, double decayTau,
                double seconds, double q = 0.7) {
    Mono m(samplesOf(seconds));
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // The cutoff starts at `fromHz` and covers about 63% of the way to `toHz` in each
        // `sweepTau`.
        double cut = toHz + (fromHz - toHz) * decayEnv(t, sweepTau);
        m[i] = f.lowpass(rng.bipolar(), cut, q) * decayEnv(t, decayTau) * std::min(1.0, t / 0.001);
    }
    return m;
}

/// Short band-passed noise burst (slaps, clicks, debris).
Mono burst(Rng& rng, double centerHz, double q, double decayTau, double seconds) {
    Mono m(samplesOf(seconds));
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        m[i] = f.bandpass(rng.bipolar(), centerHz, q) * decayEnv(t, decayTau);
    }
    return m;
}

/// A struck metal panel: inharmonic partials with random detuning.
Mono clang(Rng& rng, double base, double length) {
    // One draw detunes the second and fourth partials together, so repeated clangs differ while
    // the other ratios stay fixed.
    double d = rng.range(0.97, 1.03);
    return modal(base,
                 {{1.0, 1.0, 0.35 * length},
                  {2.32 * d, 0.7, 0.25 * length},
                  {4.25, 0.5, 0.18 * length},
                  {6.63 * d, 0.35, 0.12 * length},
                  {9.38, 0.2, 0.08 * length}},
                 length * 1.2, rng);
}

// Dividing by softClip(amount) maps an input of 1 back to 1, so a larger amount mainly lifts the
// quieter parts. `amount` must not be zero.
Mono drive(Mono m, double amount) {
    for (double& v : m)
        v = softClip(v * amount) / softClip(amount);
    return m;
}

// The order matters: removing the offset can shift the ends away from zero, the fades bring them
// back, and scaling last makes the peak exact. The fade-in is just 12 samples, to keep the attack
// sharp.
Clip finish(Mono m, double peak) {
    removeDc(m);
    fadeEdges(m, 0.0005, 0.02);
    normalize(m, peak);
    return {std::move(m), {}};
}

} // namespace

Clip bodyImpact(int variant) {
    struct Shape {
        double low, weight, slap, slapHz, crunch, bounce;
    };
    // Variants other than 1, 3 and 4 share the last shape, the only one with a bounce.
    Shape s = variant == 1   ? Shape{68, 1.0, 0.7, 2200, 0.6, 0}
              : variant == 3 ? Shape{88, 0.7, 0.6, 2600, 0.2, 0}
              : variant == 4 ? Shape{105, 0.5, 0.9, 3200, 0, 0}
                             : Shape{58, 0.8, 0.3, 1600, 0, 0.11};
    Rng rng(100 + variant);
    double len = 0.25 + 0.2 * s.weight;
    // Weight lengthens both clip and decay: variant 1 lasts 0.45 s, decays with 0.075 s, and falls
    // from about 177 Hz to 68 Hz.
    Mono m = thump(s.low * 2.6, s.low, 0.01, 0.03 + 0.045 * s.weight, len);
    mixInto(m, burst(rng, s.slapHz, 0.8, 0.015, 0.1), 0, 1.6 * s.slap);
    mixInto(m, burst(rng, 420, 1.0, 0.04, 0.2), 0.002, 1.2 * s.weight); // the body's rattle
    // The cast truncates, so crunch 0.6 gives 3 bursts, 0.2 gives 1 and 0 gives none.
    for (int k = 0; k < int(s.crunch * 6); ++k) // cartilage crunch on the hardest hit
        mixInto(m, burst(rng, rng.range(1500, 3000), 3, 0.004, 0.02), 0.004 + 0.012 * k,
                0.5 * rng.range(0.5, 1));
    if (s.bounce > 0) mixInto(m, thump(s.low * 2, s.low * 1.1, 0.01, 0.05, 0.2), s.bounce, 0.35);
    return finish(drive(m, 1.8), 0.95);
}

Clip carCrash(int variant) {
    Rng rng(200 + variant);
    const double len = 1.8;
    Mono m = silence(len);
    mixInto(m, sweptNoise(rng, 9000, 600, 0.12, 0.22, 0.9), 0, 1.0); // the smash
    mixInto(m, thump(110, 38, 0.03, 0.28, 0.9), 0, 1.1);             // body blow
    double bases[] = {rng.range(180, 320), rng.range(380, 620), rng.range(650, 950),
                      rng.range(240, 420)};
    // Each later panel also rings shorter, from length 0.9 down to 0.45.
    double when[] = {0.0, 0.05, 0.17, 0.38};
    for (int k = 0; k < 4; ++k)
        mixInto(m, clang(rng, bases[k], 0.9 - 0.15 * k), when[k], 0.55);
    if (variant == 0) { // glass bursting and raining down
        mixInto(m, burst(rng, 5200, 0.9, 0.08, 0.4), 0.01, 0.5);
        for (int k = 0; k < 38; ++k) {
            // The product of two uniforms crowds towards zero, so the shards fall thickest early:
            // the average start is about 0.26 s and the latest under 0.93 s.
            double at = 0.03 + 0.9 * rng.uniform() * rng.uniform();
            Mono tink = modal(rng.range(2800, 6500), {{1, 1, 0.03}, {2.7, 0.5, 0.02}}, 0.1, rng);
            mixInto(m, tink, at, rng.range(0.05, 0.22));
        }
    } else { // metal scraping along the wall
        Svf scrape;
        Mono s(samplesOf(0.9));
        double center = 1800;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = double(i) / kRate;
            // Jumps to a new centre every 240 samples, or 10 ms, for a juddering scrape. The
            // filter keeps its state across the jumps.
            if (i % 240 == 0) center = rng.range(1400, 2800);
            // Hold 0.35 plus release 0.5 ends at 0.85 s, inside the 0.9 s buffer, so the scrape is
            // not cut off.
            s[i] = scrape.bandpass(rng.bipolar(), center, 6) * adsr(t, 0.05, 0.2, 0.6, 0.5, 0.35);
        }
        mixInto(m, s, 0.12, 0.9);
    }
    for (int k = 0; k < 14; ++k) // debris settling
        mixInto(m, burst(rng, rng.range(300, 1500), 1.5, 0.012, 0.06), 0.25 + 1.2 * rng.uniform(),
                rng.range(0.05, 0.3) * (1 - 0.04 * k));
    return finish(drive(m, 2.2), 0.95);
}

Clip explosion() {
    Rng rng(300);
    const double len = 3.2;
    Mono m = silence(len);
    mixInto(m, burst(rng, 4000, 0.5, 0.004, 0.03), 0, 1.0);               // the crack
    mixInto(m, sweptNoise(rng, 7000, 140, 0.25, 0.55, 2.6, 0.9), 0, 1.3); // the blast
    mixInto(m, thump(75, 28, 0.08, 0.6, 2.0), 0, 1.4);                    // pressure wave
    Mono rumble(samplesOf(len));
    OnePole brown, tone;
    for (size_t i = 0; i < rumble.size(); ++i) {
        double t = double(i) / kRate;
        // Two low-passes in series leave little of the noise, so the factor 6 brings the rumble
        // back up to a useful level.
        rumble[i] = tone.lowpass(brown.lowpass(rng.bipolar(), 400), 90) * 6 *
                    adsr(t, 0.02, 0.3, 0.5, 2.2, 0.6);
    }
    mixInto(m, rumble, 0, 1.0);
    for (int k = 0; k < 30; ++k) // burning crackle and falling debris
        mixInto(m, burst(rng, rng.range(1200, 5000), 2, 0.006, 0.03),
                0.15 + 2.0 * rng.uniform() * rng.uniform(), rng.range(0.05, 0.25));
    Reverb room(0.07, 0.8, 0.4);
    // The reverb returns no dry signal and stays silent for its shortest comb, 0.07 s, so it runs
    // on a copy that is mixed under the original. The copy has the clip's length, which is where
    // the tail stops.
    Mono wet = m;
    for (double& v : wet)
        v = room.run(v);
    mixInto(m, wet, 0, 0.35);
    // Driving after the mix saturates all layers together, so the loud blast squeezes the quieter
    // ones beneath it.
    return finish(drive(m, 2.5), 0.97);
}

Clip boneCrack() {
    Rng rng(400);
    Mono m = silence(0.4);
    double at = 0;
    for (int k = 0; k < 6; ++k) { // splintering: a few sharp snaps close together
        Mono snap = burst(rng, rng.range(2200, 3800), 2.5, 0.003, 0.02);
        // Mixing in the 0.05 s ring lengthens the 0.02 s snap, since mixInto grows its target.
        mixInto(snap, modal(rng.range(900, 1500), {{1, 1, 0.012}, {2.4, 0.6, 0.008}}, 0.05, rng), 0,
                0.6);
        // The first snap is at full strength and marks the hit; later ones are weaker.
        mixInto(m, snap, at, k == 0 ? 1.0 : rng.range(0.4, 0.9));
        // Gaps of 6 to 22 ms put the last snap at 0.11 s or earlier.
        at += rng.range(0.006, 0.022);
    }
    mixInto(m, burst(rng, 650, 1.2, 0.05, 0.25), 0.002, 0.7); // the crunch of the limb
    mixInto(m, thump(180, 90, 0.01, 0.04, 0.15), 0, 0.5);
    return finish(drive(m, 2.0), 0.95);
}

Clip cannonShot() {
    Rng rng(500);
    Mono m = silence(2.2);
    mixInto(m, sweptNoise(rng, 10000, 350, 0.05, 0.16, 0.8, 0.8), 0, 1.2);
    mixInto(m, thump(120, 38, 0.04, 0.35, 1.2), 0, 1.3);
    mixInto(m, burst(rng, 2500, 0.6, 0.003, 0.02), 0, 0.8);
    // Copied before any echo is mixed in, so both returns repeat the direct shot and not each
    // other. The low-pass dulls them as distance would.
    Mono echo = m;
    OnePole dull;
    for (double& v : echo)
        v = dull.lowpass(v, 900);
    mixInto(m, echo, 0.32, 0.35); // the shot comes back off the hills
    // The echoes extend the clip from 2.2 s to 2.91 s.
    mixInto(m, echo, 0.71, 0.15);
    Reverb room(0.09, 0.7, 0.6);
    // Taken after the echoes are in, so the reverb covers them as well as the shot.
    Mono wet = m;
    for (double& v : wet)
        v = room.run(v);
    mixInto(m, wet, 0, 0.3);
    return finish(drive(m, 2.4), 0.97);
}

} // namespace soundgen

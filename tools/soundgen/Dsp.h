#pragma once
// The generator's signal toolkit. Everything is plain IEEE double arithmetic with our own
// sine, exponent and logarithm, so the bank comes out bit-identical on every machine.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace soundgen {

constexpr int kRate = 24000; ///< sample rate of every generated clip
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Mono = std::vector<double>;

// ---- deterministic math ----
double dsin(double x);
double dcos(double x);
double dexp(double x);
double dlog(double x); ///< natural logarithm, x > 0
double dpow(double base, double exponent);
double dtanh(double x);
double dtan(double x);
/// Frequency `semitones` above `hz`.
double semis(double hz, double semitones);
/// Frequency of MIDI note `note` (69 = A4 = 440 Hz).
double midiHz(int note);

// ---- random numbers (seeded, splitmix64) ----
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();                   ///< [0, 1)
    double range(double lo, double hi); ///< [lo, hi)
    double bipolar() { return range(-1, 1); }
    double gauss(); ///< approximately normal, mean 0, deviation 1

  private:
    uint64_t state_;
};

// ---- envelopes and curves ----
/// Piecewise-linear curve through (time, value) points; flat outside them.
class Curve {
  public:
    Curve(std::initializer_list<std::pair<double, double>> points) : p_(points) {}
    explicit Curve(std::vector<std::pair<double, double>> points) : p_(std::move(points)) {}
    double at(double t) const;

  private:
    std::vector<std::pair<double, double>> p_;
};

/// Attack-decay-sustain-release level at time t of a note held for `hold` seconds.
double adsr(double t, double attack, double decay, double sustain, double release, double hold);
/// exp(-t / tau) for t >= 0, 0 before.
double decayEnv(double t, double tau);

// ---- oscillators ----
/// polyBLEP step correction at phase `t` (0..1) for a phase step `dt`.
double polyBlep(double t, double dt);
double sawWave(double phase, double dt);
double squareWave(double phase, double dt, double width = 0.5);
double triangleWave(double phase);

// ---- filters ----
struct OnePole {
    double z = 0;
    double lowpass(double x, double cutoffHz);
    double highpass(double x, double cutoffHz) { return x - lowpass(x, cutoffHz); }
};

/// Trapezoidal state-variable filter; cutoff and resonance may change every sample.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double low = 0, band = 0, high = 0;
    void run(double x, double cutoffHz, double q);
    double lowpass(double x, double f, double q) { return run(x, f, q), low; }
    double bandpass(double x, double f, double q) { return run(x, f, q), band; }
    double highpass(double x, double f, double q) { return run(x, f, q), high; }
};

/// Two-pole resonator of a vocal-tract formant (unity gain at 0 Hz).
struct Resonator {
    double y1 = 0, y2 = 0;
    double run(double x, double freqHz, double bandwidthHz);
};

/// A small Schroeder reverb (four combs, two all-passes).
class Reverb {
  public:
    explicit Reverb(double roomSeconds = 0.045, double feedback = 0.78, double damping = 0.3);
    double run(double x);

  private:
    std::vector<std::vector<double>> combs_;
    std::vector<size_t> combPos_;
    std::vector<double> combLow_;
    std::vector<std::vector<double>> passes_;
    std::vector<size_t> passPos_;
    double feedback_, damping_;
};

// ---- buffers ----
Mono silence(double seconds);
size_t samplesOf(double seconds);
/// Adds `src` × `gain` into `dst` starting at `atSeconds` (grows `dst` as needed).
void mixInto(Mono& dst, const Mono& src, double atSeconds, double gain = 1);
/// Scales so the largest absolute sample is `peak`.
void normalize(Mono& m, double peak);
/// Linear fades at both ends (seconds).
void fadeEdges(Mono& m, double fadeIn, double fadeOut);
/// Removes the constant offset of a buffer.
void removeDc(Mono& m);
double softClip(double x);

/// White noise of `seconds`.
Mono noise(Rng& rng, double seconds);

/// A struck metal or glass body: decaying partials at `base` × ratio.
struct Partial {
    double ratio;
    double gain;
    double decay; ///< seconds to fall to 1/e
};
Mono modal(double base, std::initializer_list<Partial> partials, double seconds, Rng& rng);

} // namespace soundgen

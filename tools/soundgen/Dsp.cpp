/*
 * Builds sine, exponential and logarithm from truncated series, and from those the envelopes,
 * oscillators, filters and sample-buffer operations used to synthesise clips. Filters and the
 * reverb carry state from one sample to the next, so each instance belongs to one signal and must
 * be fed in time order. An Rng is shared by reference, so adding or reordering draws changes every
 * later random value taken from it. Durations become sample counts through samplesOf, which keeps
 * buffer lengths and mix positions on the same rounding.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// ---------------------------------------------------------------- math

double dsin(double x) {
    // Reduce to [-pi, pi], then to [-pi/2, pi/2], then a Taylor series (error < 1e-15).
    x -= kTwoPi * std::floor(x / kTwoPi + 0.5);
    // Folding uses sin(pi - x) = sin(x), so 2.5 becomes about 0.64; the smaller argument lets the
    // short series converge.
    if (x > kPi / 2)
        x = kPi - x;
    else if (x < -kPi / 2)
        x = -kPi - x;
    double x2 = x * x, term = x, sum = x;
    for (int n = 1; n <= 11; ++n) {
        // Each term is made from the last, with no factorials: n = 1 gives -x^3/6, n = 2 gives
        // x^5/120.
        term *= -x2 / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double dcos(double x) {
    return dsin(x + kPi / 2);
}

double dexp(double x) {
    constexpr double kLn2 = 0.69314718055994530942;
    // Keeps the result finite and above zero: e^700 is about 1e304, still inside the range of a
    // double.
    x = std::clamp(x, -700.0, 700.0);
    // Splits x into k * ln 2 + r with |r| at most about 0.35. For x = 1, k is 1 and r is 0.307;
    // the series gives 1.359 and ldexp doubles it to 2.718.
    double k = std::floor(x / kLn2 + 0.5);
    double r = x - k * kLn2;
    double term = 1, sum = 1;
    for (int n = 1; n <= 16; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, int(k));
}

double dlog(double x) {
    // The negated test also catches NaN. The huge negative result makes dpow(0, 2) end at dexp's
    // lower clamp, practically zero.
    if (!(x > 0)) return -1e300;
    int e = 0;
    double m = std::frexp(x, &e); // x = m * 2^e, m in [0.5, 1)
    // Uses ln m = 2 * atanh((m - 1) / (m + 1)). Since s lies in [-1/3, 0), s2 is at most 1/9 and
    // the odd-power series shrinks quickly.
    double s = (m - 1) / (m + 1), s2 = s * s, term = s, sum = s;
    for (int n = 3; n <= 41; n += 2) {
        term *= s2;
        sum += term / n;
    }
    return 2 * sum + e * 0.69314718055994530942;
}

double dpow(double base, double exponent) {
    return dexp(exponent * dlog(base));
}

double dtanh(double x) {
    // Past 20 the distance to 1 is below double precision, so the exponential can be skipped.
    if (x > 20) return 1;
    if (x < -20) return -1;
    double e = dexp(2 * x);
    return (e - 1) / (e + 1);
}

double dtan(double x) {
    return dsin(x) / dcos(x);
}

double semis(double hz, double semitones) {
    return hz * dpow(2.0, semitones / 12.0);
}

double midiHz(int note) {
    return semis(440.0, note - 69);
}

// ---------------------------------------------------------------- random

uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits, which a double holds exactly, and scales by 2^-53, so 1 is never
    // reached.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * uniform();
}

double Rng::gauss() {
    double s = 0;
    // Six uniforms sum to mean 3 and variance 6/12, hence the shift by 3 and the factor sqrt(2).
    // Results stay within about 4.24 of zero.
    for (int i = 0; i < 6; ++i)
        s += uniform();
    return (s - 3) * 1.41421356237;
}

// ---------------------------------------------------------------- envelopes

double Curve::at(double t) const {
    if (p_.empty()) return 0;
    if (t <= p_.front().first) return p_.front().second;
    // Points must be in ascending time. Here t is at or past point i - 1 and before point i, so
    // the divisor is positive; two points at the same time form a jump.
    for (size_t i = 1; i < p_.size(); ++i)
        if (t < p_[i].first) {
            auto [t0, v0] = p_[i - 1];
            auto [t1, v1] = p_[i];
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
    return p_.back().second;
}

double adsr(double t, double attack, double decay, double sustain, double release, double hold) {
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t < hold) return held(t);
    double r = t - hold;
    // Release starts from the level reached at `hold`, not from sustain: with attack 0.1 and hold
    // 0.05 it fades from 0.5. A zero release returns 0 without dividing.
    return r < release ? held(hold) * (1 - r / release) : 0;
}

double decayEnv(double t, double tau) {
    return t < 0 ? 0 : dexp(-t / tau);
}

// ---------------------------------------------------------------- oscillators

double polyBlep(double t, double dt) {
    // Only one phase step on either side of the wrap is corrected. At t = 0 the value is -1, which
    // puts the saw at 0, halfway through its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double sawWave(double phase, double dt) {
    return 2 * phase - 1 - polyBlep(phase, dt);
}

double squareWave(double phase, double dt, double width) {
    double v = phase < width ? 1 : -1;
    v += polyBlep(phase, dt);
    // Moves the falling edge to phase 0 so the same correction fits it; phase 0.2 with width 0.5
    // wraps to 0.7.
    double shifted = phase - width;
    if (shifted < 0) shifted += 1;
    v -= polyBlep(shifted, dt);
    return v;
}

double triangleWave(double phase) {
    return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
}

// ---------------------------------------------------------------- filters

double OnePole::lowpass(double x, double cutoffHz) {
    double a = 1 - dexp(-kTwoPi * std::min(cutoffHz, kRate * 0.49) / kRate);
    z += a * (x - z);
    return z;
}

void Svf::run(double x, double cutoffHz, double q) {
    // Holds the tangent's argument below 0.45 * pi, clear of its pole at pi/2.
    double f = std::clamp(cutoffHz, 10.0, kRate * 0.45);
    double g = dtan(kPi * f / kRate);
    double k = 1 / std::max(q, 0.05);
    double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    // Advances the two integrator states for the next sample; v1 and v2 must be computed from the
    // old ones first.
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
}

double Resonator::run(double x, double freqHz, double bandwidthHz) {
    double c = -dexp(-kTwoPi * bandwidthHz / kRate);
    double b = 2 * dexp(-kPi * bandwidthHz / kRate) * dcos(kTwoPi * freqHz / kRate);
    double a = 1 - b - c;
    double y = a * x + b * y1 + c * y2;
    // y2 must take the old y1 before y1 is overwritten.
    y2 = y1;
    y1 = y;
    return y;
}

Reverb::Reverb(double roomSeconds, double feedback, double damping)
    : feedback_(feedback), damping_(damping) {
    // Unequal lengths keep the comb echoes from coinciding: 0.045 s gives 1080, 1220, 1372 and
    // 1523 samples. At least one sample keeps the modulo in run valid.
    for (double r : {1.0, 1.13, 1.27, 1.41}) {
        combs_.emplace_back(std::max<size_t>(1, samplesOf(roomSeconds * r)), 0.0);
        combPos_.push_back(0);
        combLow_.push_back(0);
    }
    for (double s : {0.005, 0.0017}) {
        passes_.emplace_back(std::max<size_t>(1, samplesOf(s)), 0.0);
        passPos_.push_back(0);
    }
}

double Reverb::run(double x) {
    double out = 0;
    for (size_t i = 0; i < combs_.size(); ++i) {
        auto& buf = combs_[i];
        double y = buf[combPos_[i]];
        // Low-passes what is fed back, so highs die sooner with each round trip. The slot is read
        // before it is rewritten, making the delay one full buffer.
        combLow_[i] = y * (1 - damping_) + combLow_[i] * damping_;
        buf[combPos_[i]] = x + combLow_[i] * feedback_;
        combPos_[i] = (combPos_[i] + 1) % buf.size();
        out += y;
    }
    out *= 0.25;
    for (size_t i = 0; i < passes_.size(); ++i) {
        auto& buf = passes_[i];
        double d = buf[passPos_[i]];
        // All-pass stage: it smears echoes in time without changing the balance of frequencies,
        // and passes its result on through `out`.
        double y = -0.5 * out + d;
        buf[passPos_[i]] = out + 0.5 * y;
        passPos_[i] = (passPos_[i] + 1) % buf.size();
        out = y;
    }
    return out;
}

// ---------------------------------------------------------------- buffers

size_t samplesOf(double seconds) {
    return size_t(std::max(0.0, seconds) * kRate + 0.5);
}

Mono silence(double seconds) {
    return Mono(samplesOf(seconds), 0.0);
}

void mixInto(Mono& dst, const Mono& src, double atSeconds, double gain) {
    size_t at = samplesOf(atSeconds);
    // `dst` and `src` must be different buffers, because growing `dst` would also move the loop's
    // bound.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0);
    for (size_t i = 0; i < src.size(); ++i)
        dst[at + i] += src[i] * gain;
}

void normalize(Mono& m, double peak) {
    double top = 0;
    for (double v : m)
        top = std::max(top, std::fabs(v));
    // A silent buffer stays as it is instead of being divided by zero.
    if (top <= 0) return;
    for (double& v : m)
        v *= peak / top;
}

void fadeEdges(Mono& m, double fadeIn, double fadeOut) {
    size_t in = std::min(samplesOf(fadeIn), m.size());
    size_t out = std::min(samplesOf(fadeOut), m.size());
    for (size_t i = 0; i < in; ++i)
        m[i] *= double(i) / double(in);
    for (size_t i = 0; i < out; ++i)
        m[m.size() - 1 - i] *= double(i) / double(out);
}

void removeDc(Mono& m) {
    double z = 0;
    for (double& v : m) {
        z += 0.002 * (v - z); // ~8 Hz high-pass
        v -= z;
    }
}

double softClip(double x) {
    return dtanh(x);
}

Mono noise(Rng& rng, double seconds) {
    Mono m(samplesOf(seconds));
    for (double& v : m)
        v = rng.bipolar();
    return m;
}

Mono modal(double base, std::initializer_list<Partial> partials, double seconds, Rng& rng) {
    Mono m(samplesOf(seconds), 0.0);
    for (const Partial& p : partials) {
        double f = base * p.ratio;
        // Partials at 10800 Hz or above are dropped before they can alias. They draw no phase
        // either, so `base` can affect later random values.
        if (f >= kRate * 0.45) continue;
        double phase = rng.uniform();
        for (size_t i = 0; i < m.size(); ++i) {
            double t = double(i) / kRate;
            m[i] += p.gain * decayEnv(t, p.decay) * dsin(kTwoPi * (phase + f * t));
        }
    }
    return m;
}

} // namespace soundgen

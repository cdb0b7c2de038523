// Rushing air: the wind of a wall crash and an arrow flying past.
#include "Sounds.h"

#include <algorithm>

namespace soundgen {
namespace {

/// Noise through a band-pass that follows `center` and `level` curves.
Mono whoosh(Rng& rng, double seconds, const Curve& center, const Curve& level, double q) {
    Mono m(samplesOf(seconds));
    Svf band;
    OnePole body;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double n = rng.bipolar();
        m[i] = (band.bandpass(n, center.at(t), q) + 0.15 * body.lowpass(n, 250)) * level.at(t);
    }
    return m;
}

/// A plucked string (Karplus-Strong): the bowstring's twang.
Mono pluck(Rng& rng, double hz, double seconds) {
    size_t period = std::max<size_t>(2, size_t(kRate / hz));
    Mono ring(period);
    for (double& v : ring)
        v = rng.bipolar();
    Mono m(samplesOf(seconds));
    for (size_t i = 0; i < m.size(); ++i) {
        size_t a = i % period, b = (i + 1) % period;
        m[i] = ring[a];
        ring[a] = 0.5 * (ring[a] + ring[b]) * 0.996;
    }
    return m;
}

} // namespace

Clip windWhoosh() {
    Rng rng(600);
    Mono m = whoosh(rng, 1.5, Curve{{0, 300}, {0.45, 1900}, {0.8, 1200}, {1.5, 380}},
                    Curve{{0, 0}, {0.35, 0.8}, {0.55, 1}, {1.0, 0.5}, {1.5, 0}}, 2.5);
    Rng gusts(601); // a second, lower layer of air
    Mono low = whoosh(gusts, 1.5, Curve{{0, 180}, {0.6, 520}, {1.5, 200}},
                      Curve{{0, 0}, {0.5, 0.7}, {1.5, 0}}, 0.9);
    mixInto(m, low, 0, 0.35);
    removeDc(m);
    normalize(m, 0.9);
    return {m, {}};
}

Clip arrowShoosh() {
    Rng rng(700);
    Mono m = pluck(rng, 98, 0.25);
    for (size_t i = 0; i < m.size(); ++i)
        m[i] *= decayEnv(double(i) / kRate, 0.06) * 0.6;
    Mono air = whoosh(rng, 0.5, Curve{{0, 700}, {0.13, 3600}, {0.22, 2400}, {0.5, 900}},
                      Curve{{0, 0}, {0.04, 0.4}, {0.14, 1}, {0.3, 0.3}, {0.5, 0}}, 3.5);
    mixInto(m, air, 0.02, 1.0);
    Mono whistle(samplesOf(0.45)); // the fletching's faint whistle, falling as it passes
    double phase = 0;
    for (size_t i = 0; i < whistle.size(); ++i) {
        double t = double(i) / kRate;
        phase += Curve{{0, 2600}, {0.15, 2900}, {0.45, 1700}}.at(t) / kRate;
        whistle[i] = dsin(kTwoPi * phase) * Curve{{0, 0}, {0.12, 0.12}, {0.45, 0}}.at(t);
    }
    mixInto(m, whistle, 0.03, 1.0);
    removeDc(m);
    fadeEdges(m, 0.001, 0.03);
    normalize(m, 0.9);
    return {m, {}};
}

} // namespace soundgen

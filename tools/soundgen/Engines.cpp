// Engines: a firing-pulse model (exhaust pops through a pipe resonance and the engine block),
// a starter motor, and the start-up sound of every vehicle.
#include "Sounds.h"

#include <algorithm>
#include <functional>

namespace soundgen {
namespace {

struct EngineParams {
    double seconds = 1;
    Curve firingHz{{0, 30}}; ///< exhaust pops per second
    Curve level{{0, 1}};
    double exhaustHz = 200; ///< pipe resonance
    double exhaustQ = 3;
    double blockHz = 600;    ///< low-pass of the engine block's rumble
    double roughness = 0.15; ///< random strength of each pop
    double burble = 0;       ///< uneven firing of a big V8
    double hiss = 0.2;       ///< exhaust noise
    double clatter = 0;      ///< diesel knock on each firing
    double drive = 2;        ///< saturation
    uint64_t seed = 1;
};

/// Random sources of an engine: free-running, or repeating tables for a seamless loop.
struct EngineNoise {
    std::function<double()> firing; // gauss-like, per pop
    std::function<double()> sample; // bipolar, per sample
};

Mono engine(const EngineParams& s, EngineNoise noise) {
    Mono m(samplesOf(s.seconds));
    Svf pipe, knock;
    OnePole block, hissTone;
    double phase = 0, pop = 0, popTau = 0.01, knockEnv = 0, strength = 1;
    long firing = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double f = s.firingHz.at(t) * (firing % 2 ? 1 + s.burble : 1 - s.burble);
        phase += f / kRate;
        if (phase >= 1) {
            phase -= 1;
            firing += 1;
            strength = std::max(0.1, 1 + s.roughness * noise.firing());
            pop = strength;
            popTau = 0.25 / std::max(f, 1.0);
            knockEnv = s.clatter * strength;
        }
        pop *= dexp(-1.0 / (popTau * kRate));
        knockEnv *= 0.9;
        double n = noise.sample();
        double x = pipe.bandpass(pop, s.exhaustHz, s.exhaustQ) * 3 + block.lowpass(pop, s.blockHz);
        x += hissTone.highpass(n, 900) * pop * s.hiss;
        x += knock.bandpass(n, 2800, 2) * knockEnv;
        m[i] = softClip(x * s.drive) * s.level.at(t);
    }
    return m;
}

EngineNoise freeNoise(uint64_t seed) {
    auto rng = std::make_shared<Rng>(seed);
    return {[rng] { return rng->gauss(); }, [rng] { return rng->bipolar(); }};
}

/// Tables of `firings` pops and `samples` noise values that repeat, so the sound loops.
EngineNoise loopNoise(uint64_t seed, size_t firings, size_t samples) {
    Rng rng(seed);
    auto pops = std::make_shared<Mono>(firings);
    auto hiss = std::make_shared<Mono>(samples);
    for (double& v : *pops)
        v = rng.gauss();
    for (double& v : *hiss)
        v = rng.bipolar();
    auto a = std::make_shared<size_t>(0), b = std::make_shared<size_t>(0);
    return {[pops, a] { return (*pops)[(*a)++ % pops->size()]; },
            [hiss, b] { return (*hiss)[(*b)++ % hiss->size()]; }};
}

/// The starter motor: a geared whine that labours at every compression stroke.
Mono starter(Rng& rng, double seconds, double strokesHz, double whineHz) {
    Mono m(samplesOf(seconds));
    Svf gear;
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double stroke = dsin(kPi * strokesHz * t);
        double load = 0.55 + 0.45 * stroke * stroke;
        double f = whineHz * (0.85 + 0.15 * load) * std::min(1.0, 0.6 + t * 3);
        phase += f / kRate;
        if (phase >= 1) phase -= 1;
        double x = gear.bandpass(sawWave(phase, f / kRate) + 0.3 * rng.bipolar(), 950, 1.5);
        m[i] = x * load * std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.05);
    }
    return m;
}

Clip finish(Mono m, double peak) {
    removeDc(m);
    fadeEdges(m, 0.003, 0.05);
    normalize(m, peak);
    return {std::move(m), {}};
}

struct StartParams {
    double crank, strokesHz, whineHz, idle, rev, exhaustHz, blockHz, roughness, burble, hiss, drive,
        clatter;
};

StartParams startParams(int type) {
    switch (type) {
    case 2:
        return {0.7, 6, 220, 26, 58, 170, 450, 0.15, 0.05, 0.25, 2.2, 0}; // SUV
    case 3:
        return {0, 0, 0, 19, 70, 320, 900, 0.3, 0, 0.35, 2.5, 0}; // MotorBike
    case 4:
        return {0.85, 5, 200, 22, 46, 150, 500, 0.2, 0, 0.3, 2.4, 0.5}; // JeepCar
    case 5:
        return {0.6, 6, 200, 34, 95, 110, 400, 0.12, 0.22, 0.2, 3.0, 0}; // MonterStruck
    case 6:
        return {0.3, 9, 320, 52, 160, 380, 1500, 0.08, 0, 0.3, 2.2, 0}; // SportCar
    case 7:
        return {1.0, 4, 160, 20, 42, 90, 300, 0.2, 0, 0.35, 2.8, 0.3}; // Tank
    case 8:
        return {0.25, 11, 380, 48, 230, 450, 2000, 0.06, 0, 0.3, 2.0, 0}; // SuperMotor
    case 9:
        return {0.5, 7, 240, 28, 62, 150, 500, 0.15, 0.05, 0.25, 2.4, 0}; // OptimusCar
    case 10:
        return {0.5, 6, 180, 24, 80, 120, 350, 0.12, 0.15, 0.3, 3.5, 0}; // DarkCar
    default:
        return {0.55, 7, 260, 30, 75, 230, 600, 0.15, 0, 0.2, 2.0, 0}; // Standart
    }
}

/// Mechanical extras that make a vehicle's start its own.
void addStartExtras(Mono& m, int type, double catchAt, Rng& rng) {
    if (type == 3) { // two kicks on the starter pedal before it fires
        for (double at : {0.0, 0.35}) {
            EngineParams kick;
            kick.seconds = 0.3;
            kick.firingHz = Curve{{0, 9}, {0.3, 4}};
            kick.level = Curve{{0, 0.5}, {0.3, 0}};
            kick.exhaustHz = 260;
            mixInto(m, engine(kick, freeNoise(rng.next())), at, 0.6);
        }
    } else if (type == 7) { // tracks clanking into motion and a turbine spooling up
        for (int k = 0; k < 10; ++k)
            mixInto(m, modal(rng.range(300, 700), {{1, 1, 0.05}, {2.6, 0.5, 0.03}}, 0.12, rng),
                    catchAt + 0.3 + 0.11 * k, 0.25);
        Mono whine(samplesOf(1.4));
        double phase = 0;
        for (size_t i = 0; i < whine.size(); ++i) {
            double t = double(i) / kRate;
            phase += (600 + 900 * std::min(1.0, t / 1.2)) / kRate;
            whine[i] = dsin(kTwoPi * phase) * std::min(1.0, t / 0.4) * 0.12;
        }
        mixInto(m, whine, catchAt, 1.0);
    } else if (type == 9) { // servos of the transforming body, then the air brake
        for (int k = 0; k < 3; ++k) {
            Mono servo(samplesOf(0.16));
            Svf tone;
            double phase = 0;
            for (size_t i = 0; i < servo.size(); ++i) {
                double t = double(i) / kRate;
                double f = Curve{{0, 300}, {0.08, 900 + 150 * k}, {0.16, 500}}.at(t);
                phase += f / kRate;
                if (phase >= 1) phase -= 1;
                servo[i] = tone.bandpass(squareWave(phase, f / kRate), 1200, 2) *
                           std::min(1.0, (0.16 - t) / 0.03);
            }
            mixInto(m, servo, 0.02 + 0.17 * k, 0.5);
        }
        Svf air;
        Mono psst(samplesOf(0.45));
        for (size_t i = 0; i < psst.size(); ++i)
            psst[i] =
                air.highpass(rng.bipolar(), 3000, 0.7) * decayEnv(double(i) / kRate, 0.15) * 0.5;
        mixInto(m, psst, catchAt + 1.1, 1.0);
    } else if (type == 10) { // a low drone and a dark rush of air under the engine
        Mono drone(samplesOf(1.6));
        Svf rush;
        double phase = 0;
        for (size_t i = 0; i < drone.size(); ++i) {
            double t = double(i) / kRate;
            phase += 41.0 / kRate;
            if (phase >= 1) phase -= 1;
            double env = adsr(t, 0.3, 0.3, 0.6, 0.6, 1.0);
            drone[i] = (0.5 * sawWave(phase, 41.0 / kRate) +
                        rush.bandpass(rng.bipolar(), 200 + 500 * env, 1.2)) *
                       env * 0.35;
        }
        mixInto(m, drone, catchAt - 0.2, 1.0);
    }
}

} // namespace

Clip vehicleStart(int type) {
    StartParams s = startParams(type);
    Rng rng(1100 + uint64_t(type));
    double lead = type == 9 ? 0.55 : 0; // the transforming body comes first
    double catchAt = lead + (type == 3 ? 0.7 : s.crank);
    double total = catchAt + 1.5;
    Mono m = silence(total);
    if (s.crank > 0) {
        mixInto(m, starter(rng, s.crank, s.strokesHz, s.whineHz), lead, 0.35);
        EngineParams chug; // the engine turned by the starter, not yet firing
        chug.seconds = s.crank;
        chug.firingHz = Curve{{0, s.strokesHz}};
        chug.level = Curve{{0, 0.25}};
        chug.exhaustHz = s.exhaustHz;
        chug.blockHz = s.blockHz;
        mixInto(m, engine(chug, freeNoise(rng.next())), lead, 1.0);
    }
    EngineParams e;
    e.seconds = total - catchAt;
    e.firingHz = Curve{{0, std::max(s.strokesHz, 8.0)},
                       {0.12, s.rev},
                       {0.35, s.rev * 0.8},
                       {0.9, s.idle},
                       {e.seconds, s.idle}};
    e.level = Curve{{0, 0.4}, {0.1, 1}, {0.9, 0.6}, {e.seconds - 0.3, 0.55}, {e.seconds, 0}};
    e.exhaustHz = s.exhaustHz;
    e.blockHz = s.blockHz;
    e.roughness = s.roughness;
    e.burble = s.burble;
    e.hiss = s.hiss;
    e.drive = s.drive;
    e.clatter = s.clatter;
    mixInto(m, engine(e, freeNoise(rng.next())), catchAt, 1.0);
    addStartExtras(m, type, catchAt, rng);
    return finish(m, 0.9);
}

Clip jeepLoop() {
    // 40 pops a second for 1.5 s: 60 whole firing periods, so the loop closes seamlessly.
    constexpr double kFiringHz = 40, kLoopSeconds = 1.5;
    EngineParams e;
    e.seconds = 3 * kLoopSeconds;
    e.firingHz = Curve{{0, kFiringHz}};
    e.exhaustHz = 160;
    e.blockHz = 500;
    e.roughness = 0.18;
    e.hiss = 0.25;
    e.drive = 2.3;
    e.clatter = 0.2;
    Mono all =
        engine(e, loopNoise(1200, size_t(kFiringHz * kLoopSeconds), samplesOf(kLoopSeconds)));
    // The middle period: the filters have settled and its end meets its start.
    size_t n = samplesOf(kLoopSeconds);
    Mono loop(all.begin() + long(n), all.begin() + long(2 * n));
    normalize(loop, 0.9);
    return {loop, {}};
}

Clip sportbikeMotor() {
    EngineParams e;
    e.seconds = 3.0;
    e.firingHz = Curve{{0, 45},    {0.3, 45},  {0.55, 170}, {0.8, 90}, {1.1, 60},
                       {1.4, 210}, {1.8, 120}, {2.4, 50},   {3.0, 45}};
    e.level = Curve{{0, 0}, {0.05, 0.7}, {0.55, 1}, {2.6, 0.8}, {3.0, 0}};
    e.exhaustHz = 420;
    e.blockHz = 1800;
    e.roughness = 0.08;
    e.hiss = 0.3;
    e.drive = 2.2;
    return finish(engine(e, freeNoise(1300)), 0.9);
}

Clip formulaBoost() {
    EngineParams e;
    e.seconds = 2.1;
    e.firingHz = Curve{{0, 480}, {0.8, 1100}, {0.88, 780}, {1.7, 1250}, {2.1, 1250}};
    e.level = Curve{{0, 0}, {0.05, 0.8}, {0.8, 1}, {0.86, 0.6}, {1.7, 1}, {2.1, 0}};
    e.exhaustHz = 2400;
    e.exhaustQ = 1.5;
    e.blockHz = 6000;
    e.roughness = 0.05;
    e.hiss = 0.5;
    e.drive = 2.0;
    Mono m = engine(e, freeNoise(1400));
    Rng rng(1401);
    Svf turbo; // the boost's rush of air
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        m[i] += turbo.bandpass(rng.bipolar(), 1500 + 2500 * t / e.seconds, 2) *
                Curve{{0, 0}, {0.3, 0.5}, {1.8, 0.3}, {2.1, 0}}.at(t);
    }
    return finish(m, 0.9);
}

} // namespace soundgen

#include "tune/TuneStyle.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>

namespace wr {
namespace {

/// The gas is pressed half a second in by every style that drives.
constexpr const char* kGas = "0.5 press gas\n";
/// Aim styles press the aim this long into the run.
constexpr double kAimStart = 1.0;
/// The late aim is pressed when most vehicles are close to the wall.
constexpr double kLateAimStart = 3.0;
/// Nitro taps the skill this often, so it fires again as soon as it has cooled down.
constexpr double kNitroEvery = 0.5;
constexpr double kNitroUntil = 12.0;
/// A random player acts during the first twelve seconds.
constexpr double kRandomUntil = 12.0;

std::string line(double seconds, const char* what, const char* button) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %s %s\n", seconds, what, button);
    return buf;
}

std::string aimHeld(double from, double length) {
    return kGas + line(from, "press", "Direc") + line(from + length, "release", "Direc");
}

std::string skillAt(double seconds) {
    return kGas + line(seconds, "tap", "Skill");
}

std::string nitro() {
    std::string s = kGas;
    for (double t = 1.0; t <= kNitroUntil; t += kNitroEvery)
        s += line(t, "tap", "Skill");
    return s;
}

std::vector<TuneStyle> makeStyles() {
    return {
        {"none", "no input at all", ""},
        {"gas", "the gas held from half a second in", kGas},
        {"gas-early", "the gas held, released two seconds in", kGas + line(2.0, "release", "gas")},
        {"aim-0.3", "the gas held; the aim held 0.3 s from 1 s in", aimHeld(kAimStart, 0.3)},
        {"aim-0.6", "the gas held; the aim held 0.6 s from 1 s in", aimHeld(kAimStart, 0.6)},
        {"aim-1.2", "the gas held; the aim held 1.2 s from 1 s in", aimHeld(kAimStart, 1.2)},
        {"aim-late", "the gas held; the aim held 0.6 s from 3 s in", aimHeld(kLateAimStart, 0.6)},
        {"skill-3.5", "the gas held; the skill tapped 3.5 s in", skillAt(3.5)},
        {"skill-5", "the gas held; the skill tapped 5 s in", skillAt(5.0)},
        {"nitro", "the gas held; the skill tapped every half second", nitro()},
        {"random-1", "a random player (seed 1)", randomPlayerScript(1)},
        {"random-2", "a random player (seed 2)", randomPlayerScript(2)},
    };
}

/// A uniform number in [lo, hi) from the generator's raw output (the same on every library).
double uniform(std::mt19937& g, double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(g()) / 4294967296.0);
}

} // namespace

const std::vector<TuneStyle>& tuneStyles() {
    static const std::vector<TuneStyle> styles = makeStyles();
    return styles;
}

const TuneStyle* findTuneStyle(std::string_view name) {
    for (const auto& s : tuneStyles())
        if (s.name == name) return &s;
    return nullptr;
}

int tuneStyleRank(std::string_view name) {
    const auto& all = tuneStyles();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string randomPlayerScript(unsigned seed) {
    std::mt19937 g(seed);
    std::vector<std::pair<double, std::string>> events{{0.5, kGas}};
    bool gas = true;
    for (double t = uniform(g, 0.8, 1.6); t < kRandomUntil; t += uniform(g, 0.3, 1.5)) {
        double hold = uniform(g, 0.2, 1.2);
        switch (g() % 4) {
        case 0:
            events.emplace_back(t, line(t, gas ? "release" : "press", "gas"));
            gas = !gas;
            break;
        case 1:
            events.emplace_back(t, line(t, "press", "Direc"));
            events.emplace_back(t + hold, line(t + hold, "release", "Direc"));
            break;
        case 2:
            events.emplace_back(t, line(t, "tap", "Skill"));
            break;
        default:
            events.emplace_back(t, line(t, "press", "brake"));
            events.emplace_back(t + hold, line(t + hold, "release", "brake"));
            break;
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string s = "# a random player, seed " + std::to_string(seed) + "\n";
    for (const auto& e : events)
        s += e.second;
    return s;
}

} // namespace wr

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
/// The late aim is released just before the vehicles reach the wall of a plain opening.
constexpr double kLateAimStart = 2.0;
/// Skill styles that wait start once every vehicle's skill has cooled down after the start.
constexpr double kSkillReady = 6.0;
/// Nitro taps the skill this often, so it fires again as soon as it has cooled down.
constexpr double kNitroEvery = 0.5;
constexpr double kNitroUntil = 15.0;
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

/// The gas from `gas` seconds in, the skill tapped at `skill` seconds, on the run-up.
std::string skillOnTheWay(double gas, double skill) {
    return line(gas, "press", "gas") + line(skill, "tap", "Skill");
}

/// Waits for the skill, then the gas and the skill at once.
std::string skillStart() {
    return line(kSkillReady, "press", "gas") + line(kSkillReady, "tap", "Skill");
}

/// Waits for the skill, then the gas held and the skill tapped again and again.
std::string nitro() {
    std::string s = line(kSkillReady, "press", "gas");
    for (double t = kSkillReady; t <= kNitroUntil; t += kNitroEvery)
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
        {"aim-late", "the gas held; the aim held 0.4 s from 2 s in", aimHeld(kLateAimStart, 0.4)},
        {"skill-4", "the gas from 3 s in; the skill tapped 4 s in, on the way",
         skillOnTheWay(3, 4)},
        {"skill-start", "waits 6 s for the skill, then the gas and the skill at once",
         skillStart()},
        {"nitro", "waits 6 s, then the gas held and the skill tapped every half second", nitro()},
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
    return static_cast<int>(all.size());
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

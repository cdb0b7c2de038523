/*
 * Turns the measured runs of one level into the text of a Python contract call. proposeContract
 * keeps that level's runs, asks simplestReaching for a witness of each step and topEarner for the
 * best-paid run, and writes both through arguments. The runs stay the caller's; only pointers to
 * them are held while the text is built.
 */
#include "tune/ContractProposal.h"

#include "tune/TuneStyle.h"

#include <tuple>

namespace wr {
namespace {

using Runs = std::vector<const nlohmann::json*>;

// Step 0 is the goal; any other step must be listed in the run itself. Missing fields count as not
// reached.
bool reaches(const nlohmann::json& run, int step) {
    if (step == 0) return run.value("goal", std::string()) == "completed";
    for (const auto& s : run.value("reached", nlohmann::json::array()))
        if (s == step) return true;
    return false;
}

/// The arguments of a witness or earner: style, vehicle, and seed and preview when not the
/// defaults.
std::string arguments(const nlohmann::json& run) {
    std::string s = "\"" + run.value("style", std::string()) + "\", \"" +
                    run.value("vehicle", std::string()) + "\"";
    uint64_t seed = run.value("seed", 1ULL);
    bool seen = run.value("preview_seen", true);
    // A run with seed 3 whose preview was seen gets only seed=3 after its style and vehicle.
    if (seed != 1 || !seen) s += ", seed=" + std::to_string(seed);
    if (!seen) s += ", preview_seen=False";
    return s;
}

const nlohmann::json* simplestReaching(int level, int step, const Runs& runs,
                                       const TuneEconomy& e) {
    // Tuples compare from left to right, so the price decides only between equal style ranks and
    // the frames only between equal prices. A vehicle the economy does not know counts as price 0.
    auto key = [&](const nlohmann::json& r) {
        const TuneVehicle* v = e.vehicle(r.value("vehicle", std::string()));
        return std::make_tuple(tuneStyleRank(r.value("style", std::string())), v ? v->price : 0,
                               r.value("frames", 0L));
    };
    const nlohmann::json* best = nullptr;
    for (const auto* r : runs)
        if (r->value("style", std::string()) != "none" && !r->contains("error") &&
            e.ownable(r->value("vehicle", std::string()), level) && reaches(*r, step) &&
            (!best || key(*r) < key(*best)))
            best = r;
    return best;
}

const nlohmann::json* topEarner(const Runs& runs) {
    const nlohmann::json* best = nullptr;
    // The frames are negated so that the greater key wins on both: 500 gold in 900 frames beats
    // 500 in 1200. Runs without input are not left out here, unlike in simplestReaching.
    auto key = [](const nlohmann::json& r) {
        return std::make_pair(r.value("gold", 0), -r.value("frames", 0L));
    };
    for (const auto* r : runs)
        if (!r->contains("error") && (!best || key(*r) > key(*best))) best = r;
    return best;
}

} // namespace

std::string proposeContract(int level, const Runs& all, const TuneEconomy& economy) {
    Runs runs;
    for (const auto* r : all)
        if (r->value("level", -1) == level) runs.push_back(r);
    const std::string indent = "\n                    ";
    std::string s = "CONTRACT = contract(";
    bool first = true;
    // A step that no run reaches is left out, so the first item written may be a later step or the
    // earner.
    for (int step = 0; step <= 3; ++step)
        if (const auto* r = simplestReaching(level, step, runs, economy)) {
            s += (first ? "" : "," + indent) + "witness(" + std::to_string(step) + ", " +
                 arguments(*r) + ")";
            first = false;
        }
    if (const auto* top = topEarner(runs))
        s += (first ? "" : "," + indent) + "earners=[top_earner(" + arguments(*top) + ")]";
    return s + ")\n";
}

} // namespace wr

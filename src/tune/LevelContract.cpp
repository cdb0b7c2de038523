/*
 * Reads level contracts from a JSON file and judges a level's measured runs against a fixed set of
 * rules. loadContracts returns the whole file's contracts or, at the first error, none. checkLevel
 * separates the runs that played from all that were tried and hands them to one function per rule,
 * each returning a verdict with its reason in words. The rules on reaching a step or the goal cite
 * the simplest run as evidence, and the two on pay rest on goodRunMedianGold.
 */
#include "tune/LevelContract.h"

#include "tune/TuneStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

namespace wr {
namespace {

/// No run pays more than this many times the level's good-run median.
constexpr double kPayCap = 3.0;
/// A player who plays in order pays for the next map in this many good runs.
constexpr int kFewestRuns = 3;
// Both ends are allowed: 3 and 8 runs hold, 2 and 9 do not.
constexpr int kMostRuns = 8;
// The numbered steps are 1 to this; step 0 stands for the goal.
constexpr int kSteps = 3;

using Runs = std::vector<const nlohmann::json*>;

// ---- reading ----

struct Reader {
    std::string file;
    std::string error;
    // Keeps the first error and drops later ones. The result is always false, so a reader can
    // report and give up in a single return.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = file + ": " + where + ": " + what;
        return false;
    }
};

/// The run fields of a witness or earner: style, vehicle, seed and preview_seen.
bool readRun(const nlohmann::json& j, const std::string& where, int level, Reader& in,
             RunSetup& run) {
    // The level comes from the enclosing contract, not from the item's own fields.
    run.level = level;
    // The key is looked for first because operator[] on a const JSON object requires it to exist.
    // An unknown style name is refused here, before any run is compared with it.
    if (!j.contains("style") || !j["style"].is_string() ||
        !findTuneStyle(j["style"].get<std::string>()))
        return in.fail(where + ".style", "expected the name of a tuner style");
    run.style = j["style"].get<std::string>();
    if (!j.contains("vehicle") || !j["vehicle"].is_string())
        return in.fail(where + ".vehicle", "expected a vehicle id");
    run.vehicle = j["vehicle"].get<std::string>();
    const auto& seed = j.value("seed", nlohmann::json(1));
    if (!seed.is_number_unsigned()) return in.fail(where + ".seed", "expected a whole number");
    run.seed = seed.get<uint64_t>();
    const auto& seen = j.value("preview_seen", nlohmann::json(true));
    if (!seen.is_boolean()) return in.fail(where + ".preview_seen", "expected true or false");
    run.previewSeen = seen.get<bool>();
    return true;
}

bool readWitness(const nlohmann::json& j, const std::string& where, int level, Reader& in,
                 ContractWitness& w) {
    if (!j.is_object()) return in.fail(where, "expected an object");
    const char* range = "expected a step from 0 (the goal) to 3";
    // A step written as 1.0 is parsed as a floating-point number and refused.
    if (!j.contains("step") || !j["step"].is_number_integer())
        return in.fail(where + ".step", range);
    w.step = j["step"].get<int>();
    if (w.step < 0 || w.step > kSteps) return in.fail(where + ".step", range);
    return readRun(j, where, level, in, w.run);
}

/// The list `key` of `j` (none when absent), each item read by `read`.
template <class T, class Read>
bool readList(const nlohmann::json& j, const char* key, const std::string& where, Reader& in,
              std::vector<T>& out, Read read) {
    // The list is a copy held by this reference, so it lives until the function returns.
    const auto& list = j.value(key, nlohmann::json::array());
    if (!list.is_array()) return in.fail(where + "." + key, "expected a list");
    // Stops at the first bad item. Those read before it stay in the output, which loadContracts
    // then discards together with the rest.
    for (size_t i = 0; i < list.size(); ++i) {
        T item;
        // Builds places such as levels[2].witnesses[0], to which the item's reader adds the field
        // name.
        std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        if (!list[i].is_object()) return in.fail(at, "expected an object");
        if (!read(list[i], at, item)) return false;
        out.push_back(std::move(item));
    }
    return true;
}

bool readContract(const nlohmann::json& j, const std::string& where, Reader& in, LevelContract& c) {
    if (!j.is_object()) return in.fail(where, "expected an object");
    if (!j.contains("level") || !j["level"].is_number_integer())
        return in.fail(where + ".level", "expected a map number");
    c.level = j["level"].get<int>();
    const auto& about = j.value("about", nlohmann::json(""));
    if (!about.is_string()) return in.fail(where + ".about", "expected a text");
    c.about = about.get<std::string>();
    int level = c.level;
    // The earners are read only when the witnesses were, so a bad witness ends the contract at
    // once.
    return readList(j, "witnesses", where, in, c.witnesses,
                    [&](const auto& item, const std::string& at, ContractWitness& w) {
                        return readWitness(item, at, level, in, w);
                    }) &&
           readList(j, "earners", where, in, c.earners,
                    [&](const auto& item, const std::string& at, RunSetup& run) {
                        return readRun(item, at, level, in, run);
                    });
}

// ---- measuring ----

int gold(const nlohmann::json& run) {
    return run.value("gold", 0);
}

// The level is not compared: the runs are already narrowed to one level by checkLevel, whose
// caller has to pass that level's contract.
bool sameSetup(const nlohmann::json& run, const RunSetup& s) {
    return run.value("vehicle", std::string()) == s.vehicle &&
           run.value("style", std::string()) == s.style && run.value("seed", 0ULL) == s.seed &&
           run.value("preview_seen", true) == s.previewSeen;
}

/// The simplest of the runs with input that pass `test` with an ownable vehicle: the lowest
/// style rank, then the cheapest vehicle. (A step reached without input is no way to reach it.)
template <class Test>
const nlohmann::json* simplest(const Runs& runs, int level, const TuneEconomy& e, Test test) {
    const nlohmann::json* best = nullptr;
    // Pairs compare the style rank first, so rank 1 with a vehicle of 5000 beats rank 2 with a
    // free one. An unknown vehicle counts as price 0, and on a tie the earlier run stays.
    auto key = [&](const nlohmann::json& r) {
        const TuneVehicle* v = e.vehicle(r.value("vehicle", std::string()));
        return std::make_pair(tuneStyleRank(r.value("style", std::string())), v ? v->price : 0);
    };
    for (const auto* r : runs)
        if (r->value("style", std::string()) != "none" &&
            e.ownable(r->value("vehicle", std::string()), level) && test(*r))
            if (!best || key(*r) < key(*best)) best = r;
    return best;
}

std::string how(const nlohmann::json& run) {
    return run.value("style", std::string()) + " / " + run.value("vehicle", std::string());
}

// Goes on after a step fails, so the detail has an entry for each step: the run that reaches it,
// or that there is none.
ContractVerdict stepsReachable(int level, const Runs& runs, const TuneEconomy& e) {
    ContractVerdict v{Contract::stepsReachable, true, ""};
    for (int step = 1; step <= kSteps; ++step) {
        const auto* r =
            simplest(runs, level, e, [&](const auto& x) { return runReaches(x, step); });
        if (!r) v.holds = false;
        v.detail += (step > 1 ? "; " : "") + std::string("step ") + std::to_string(step) + ": " +
                    (r ? how(*r) : "no run with a vehicle owned by then");
    }
    return v;
}

ContractVerdict goalReachable(int level, const Runs& runs, const TuneEconomy& e) {
    const auto* r = simplest(runs, level, e, [](const auto& x) {
        return x.value("goal", std::string()) == "completed";
    });
    return {Contract::goalReachable, r != nullptr,
            r ? "completed by " + how(*r) : "no run with a vehicle owned by then completes it"};
}

// Judges the stated witnesses by the measured runs with the same setup. A witness that was not
// measured does not fail the rule; it only keeps the count in the detail lower, down to 0
// measured. The runs passed in include those that ended in an error, so a witness that could not
// run is a failure and not merely unmeasured.
ContractVerdict witnessesHold(const Runs& runs, const LevelContract* contract) {
    ContractVerdict v{Contract::witnessesHold, true, ""};
    if (!contract) return {Contract::witnessesHold, false, "the level's script states no contract"};
    int checked = 0;
    for (const auto& w : contract->witnesses)
        for (const auto* r : runs) {
            if (!sameSetup(*r, w.run)) continue;
            // Counted before the outcome is known, so the number covers each matching run, good or
            // bad.
            ++checked;
            if (r->contains("error")) {
                v.holds = false;
                v.detail += (v.detail.empty() ? "" : "; ") + how(*r) + ": " +
                            r->value("error", std::string());
                continue;
            }
            bool ok = runReaches(*r, w.step);
            if (!ok) {
                v.holds = false;
                v.detail +=
                    (v.detail.empty() ? "" : "; ") + how(*r) + " (seed " +
                    std::to_string(w.run.seed) + ") misses " +
                    (w.step == 0 ? std::string("the goal") : "step " + std::to_string(w.step));
            }
        }
    if (v.holds)
        v.detail =
            "every stated run measured reaches its step (" + std::to_string(checked) + " measured)";
    return v;
}

// One run that reaches a step or has gold other than 0 breaks the rule, and the first such run is
// the one described. Having no run without input fails as well, since then nothing has been shown.
ContractVerdict noInputNothing(const Runs& runs) {
    int seen = 0;
    for (const auto* r : runs) {
        if (r->value("style", std::string()) != "none") continue;
        ++seen;
        if (!r->value("reached", nlohmann::json::array()).empty() || gold(*r) != 0)
            return {Contract::noInputNothing, false,
                    "with " + r->value("vehicle", std::string()) + ", seed " +
                        std::to_string(r->value("seed", 0)) +
                        (r->value("preview_seen", true) ? "" : ", first visit") + ": steps " +
                        r->value("reached", nlohmann::json::array()).dump() + ", " +
                        std::to_string(gold(*r)) + " gold"};
    }
    if (seen == 0) return {Contract::noInputNothing, false, "no run without input measured"};
    return {Contract::noInputNothing, true, std::to_string(seen) + " runs: no step, no gold"};
}

// A single gas run of the starter vehicle that reaches step 3 breaks the rule. All of them are
// still counted, so the detail can say how many of how many.
ContractVerdict gasNotLastStep(const Runs& runs, const TuneEconomy& e) {
    int seen = 0, last = 0;
    for (const auto* r : runs)
        if (r->value("style", std::string()) == "gas" &&
            r->value("vehicle", std::string()) == e.starter()) {
            ++seen;
            if (runReaches(*r, kSteps)) ++last;
        }
    if (seen == 0) return {Contract::gasNotLastStep, false, "no gas run with the starter measured"};
    return {Contract::gasNotLastStep, last == 0,
            std::to_string(last) + " of " + std::to_string(seen) + " runs reach step 3"};
}

// Looks at the pairs 1-2, 1-3 and 2-3. Each pair may be proved by a different run, so no run has
// to reach all three, and the style and the vehicle do not matter here.
ContractVerdict stepsCompatible(const Runs& runs) {
    ContractVerdict v{Contract::stepsCompatible, true, ""};
    for (int a = 1; a <= kSteps; ++a)
        for (int b = a + 1; b <= kSteps; ++b) {
            bool both = std::any_of(runs.begin(), runs.end(), [&](const auto* r) {
                return runReaches(*r, a) && runReaches(*r, b);
            });
            if (both) continue;
            v.holds = false;
            v.detail += (v.detail.empty() ? "" : "; ") + std::string("no run reaches both step ") +
                        std::to_string(a) + " and step " + std::to_string(b);
        }
    if (v.holds) v.detail = "every pair of steps is reached in one run";
    return v;
}

// Holds the best-paid run of the level, with any style or vehicle, against the median of the good
// runs alone.
ContractVerdict payCap(const Runs& runs, const TuneEconomy& e) {
    double median = goodRunMedianGold(runs, e);
    if (median <= 0) return {Contract::payCap, false, "no good run to compare with"};
    const nlohmann::json* top = nullptr;
    for (const auto* r : runs)
        if (!top || gold(*r) > gold(*top)) top = r;
    // A positive median means there was at least one good run, so top is set by now.
    double ratio = gold(*top) / median;
    char buf[64];
    // Rounded for the text only; the verdict uses the exact ratio. With a median of 500, 1500 gold
    // holds and 1501 does not, though both read 3.0.
    std::snprintf(buf, sizeof buf, "%.1f", ratio);
    return {Contract::payCap, ratio <= kPayCap,
            "best " + std::to_string(gold(*top)) + " gold (" + how(*top) + ") is " + buf +
                "x the good-run median " + std::to_string(static_cast<int>(median))};
}

// The last map has nothing to save for and holds. A median of 0 makes runsToNextMap return 0,
// which is below the fewest runs allowed, so the rule fails and the text says never. A price of
// 2000 with a median of 450 takes 5 runs and holds.
ContractVerdict curve(int level, const Runs& runs, const TuneEconomy& e) {
    const TuneMap* next = e.map(level + 1);
    if (!next) return {Contract::curve, true, "the last map"};
    double median = goodRunMedianGold(runs, e);
    int n = runsToNextMap(level, median, e);
    std::string detail = std::to_string(next->price) + " gold for LV" + std::to_string(level + 1) +
                         ", good-run median " + std::to_string(static_cast<int>(median)) + ": " +
                         (n > 0 ? std::to_string(n) + " runs" : "never");
    return {Contract::curve, n >= kFewestRuns && n <= kMostRuns, detail};
}

} // namespace

// Each step has to be listed on its own: a run that lists step 3 is not taken to have reached 1
// and 2. A run without these fields reaches nothing.
bool runReaches(const nlohmann::json& run, int step) {
    if (step == 0) return run.value("goal", std::string()) == "completed";
    for (const auto& s : run.value("reached", nlohmann::json::array()))
        if (s == step) return true;
    return false;
}

// On success the error is empty; on failure it holds the first problem and the result is empty, so
// a caller never gets part of a file. A file whose list of levels is empty is valid and also gives
// an empty result, so the error text is what tells the two apart.
std::vector<LevelContract> loadContracts(const std::string& path, std::string& error) {
    Reader in{path, ""};
    std::ifstream f(path);
    if (!f) {
        error = path + ": cannot be read";
        return {};
    }
    // Exceptions are switched off, so malformed JSON gives a discarded value. That is not an
    // object and ends in the same message as a missing list.
    nlohmann::json j = nlohmann::json::parse(f, nullptr, false);
    std::vector<LevelContract> out;
    if (!j.is_object() || !j.contains("levels") || !j["levels"].is_array()) {
        in.fail("levels", "expected a list of level contracts");
    } else {
        for (size_t i = 0; i < j["levels"].size(); ++i) {
            LevelContract c;
            if (!readContract(j["levels"][i], "levels[" + std::to_string(i) + "]", in, c)) break;
            out.push_back(std::move(c));
        }
    }
    error = in.error;
    if (!error.empty()) out.clear();
    return out;
}

// A good run used input, had a vehicle that can be owned by the run's own level and reached at
// least one step. Completing the goal is not required.
bool goodRun(const nlohmann::json& run, const TuneEconomy& economy) {
    return run.value("style", std::string()) != "none" &&
           economy.ownable(run.value("vehicle", std::string()), run.value("level", -1)) &&
           !run.value("reached", nlohmann::json::array()).empty();
}

// Returns 0 when there is no good run, which the callers treat as having nothing to compare with.
// Golds of 100, 300 and 500 give 300; adding 900 gives 400, the mean of the middle two. Very rich
// runs hardly move a median, so they do not raise the measure they are held against.
double goodRunMedianGold(const Runs& runs, const TuneEconomy& economy) {
    std::vector<int> golds;
    for (const auto* r : runs)
        if (goodRun(*r, economy)) golds.push_back(gold(*r));
    if (golds.empty()) return 0;
    std::sort(golds.begin(), golds.end());
    size_t n = golds.size();
    return n % 2 ? golds[n / 2] : (golds[n / 2 - 1] + golds[n / 2]) / 2.0;
}

// Returns 0 when there is no next map or no positive median, so 0 is not a number of runs to rely
// on.
int runsToNextMap(int level, double medianGold, const TuneEconomy& economy) {
    const TuneMap* next = economy.map(level + 1);
    if (!next || medianGold <= 0) return 0;
    // A part of a run counts as a whole one: a price of 1000 at 300 a run is 3.33, so 4.
    return static_cast<int>(std::ceil(next->price / medianGold));
}

std::vector<ContractVerdict> checkLevel(int level, const Runs& all, const LevelContract* contract,
                                        const TuneEconomy& economy) {
    Runs runs, tried; // the runs that played, and every run including those that could not
    // A run that names no level reads as -1 and is left out of any real level.
    for (const auto* r : all)
        if (r->value("level", -1) == level) {
            tried.push_back(r);
            if (!r->contains("error")) runs.push_back(r);
        }
    // Only the witnesses are checked against the failed runs too. In the other rules, a failed
    // run's missing fields would read as no gold and no steps and pass for a measurement. A null
    // contract fails the witness rule alone; the rest need only the runs and the economy.
    return {stepsReachable(level, runs, economy),
            goalReachable(level, runs, economy),
            witnessesHold(tried, contract),
            noInputNothing(runs),
            gasNotLastStep(runs, economy),
            stepsCompatible(runs),
            payCap(runs, economy),
            curve(level, runs, economy)};
}

} // namespace wr

/*
 * Turns a command line into a grid of level runs, has worker processes play them, and reduces the
 * results to a summary, an optional Markdown page and an exit status. Options are parsed into one
 * struct, which then drives a fixed sequence: load the contracts, obtain results, sort, summarise,
 * write, print. Results come either from playing the grid or from the lines of an earlier sweep,
 * and both sources share every later step. Sorting has to come before summarising and proposing,
 * because workers deliver their results in no fixed order.
 */
#include "tune/TuneCommand.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Resources.h"
#include "tune/ContractProposal.h"
#include "tune/LevelsDoc.h"
#include "tune/TuneGrid.h"
#include "tune/TunePool.h"
#include "tune/TuneStyle.h"
#include "tune/TuneSummary.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace wr {
namespace {

constexpr int kBadCommandLine = 2;
constexpr int kFailed = 1;
constexpr int kBarWidth = 40;

// The initial values are what applies when an option is omitted, and the help texts repeat some of
// them, so change both together. An empty list means everything, an empty docsFile means no page,
// and an empty fromFile means the grid is played.
struct TuneOptions {
    // Zero stands for "not given": the parser accepts positive numbers only, and playGrid then
    // uses the core count.
    int jobs = 0;
    std::string levels;
    std::string vehicles;
    std::string styles;
    int seeds = 3;
    std::string previews = "first-seed";
    std::string grid = "full";
    std::string runsFile = "tune-runs.jsonl";
    std::string summaryFile = "tune-summary.json";
    std::string docsFile;
    std::string fromFile;
    std::string contractsFile;
    bool check = false;
    bool propose = false;
};

/// Logs `what` as an error; false.
bool fail(const std::string& what) {
    logError(what);
    return false;
}

// Empty items are dropped, so "1,,4," gives "1" and "4". Spaces are kept as part of an item.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

/// "3", "0-14" or "1,4,7-9" as level numbers; false on anything else.
bool parseLevels(const std::string& text, std::vector<int>& out) {
    for (const auto& item : splitList(text)) {
        int a = 0, b = 0;
        char dash = 0;
        std::istringstream in(item);
        // For "7-9" this reads a = 7, then the dash, then b = 9, and the loop adds 7, 8 and 9. For
        // "3" no dash follows, so b stays equal to a and one level is added.
        if (!(in >> a)) return false;
        b = a;
        if (in >> dash && (dash != '-' || !(in >> b))) return false;
        // The eof test rejects trailing text such as "7-9x", where reading b stops at the x. A
        // negative start and a backward range such as "9-7" are refused here too.
        if (a < 0 || b < a || !in.eof()) return false;
        for (int l = a; l <= b; ++l)
            out.push_back(l);
    }
    // Text holding nothing but commas yields no items and counts as a mistake, not as an empty
    // grid.
    return !out.empty();
}

bool parsePreviews(const std::string& text, PreviewMode& out) {
    if (text == "first-seed")
        out = PreviewMode::firstSeed;
    else if (text == "seen")
        out = PreviewMode::seen;
    else if (text == "unseen")
        out = PreviewMode::unseen;
    else if (text == "both")
        out = PreviewMode::both;
    else
        return false;
    return true;
}

/// A progress bar on the terminal: done of total, runs a second and time left.
class Progress {
  public:
    // The bar is drawn only when stderr is a terminal, so redirected output gets no carriage
    // returns. Timing starts at construction, so create the object just before the work begins.
    explicit Progress(size_t total) : total_(total), shown_(::isatty(STDERR_FILENO) != 0) {}
    void step() {
        ++done_;
        if (!shown_) return;
        double s = std::chrono::duration<double>(Clock::now() - start_).count();
        double rate = s > 0 ? done_ / s : 0;
        int left = rate > 0 ? static_cast<int>((total_ - done_) / rate) : 0;
        // Multiplying before dividing keeps the integer fraction: 50 of 200 runs gives 40 * 50 /
        // 200 = 10 filled cells and 30 dots. If those 50 took 20 s, the rate is 2.5 runs/s and the
        // remaining 150 show as 1:00 left.
        int filled = static_cast<int>(kBarWidth * done_ / (total_ ? total_ : 1));
        std::fprintf(stderr, "\r[%s%s] %zu/%zu  %.1f runs/s  %d:%02d left ",
                     std::string(filled, '#').c_str(), std::string(kBarWidth - filled, '.').c_str(),
                     done_, total_, rate, left / 60, left % 60);
        if (done_ == total_) std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }

  private:
    using Clock = std::chrono::steady_clock;
    size_t total_;
    size_t done_ = 0;
    bool shown_;
    Clock::time_point start_ = Clock::now();
};

// A fixed program name replaces argv[0], so the command quoted in the levels page does not depend
// on where the binary was started from.
std::string commandLine(int argc, char** argv) {
    std::string s = "wreckride-tune";
    for (int i = 1; i < argc; ++i)
        s += std::string(" ") + argv[i];
    return s;
}

bool readResults(const std::string& path, std::vector<nlohmann::json>& out) {
    std::ifstream in(path);
    if (!in) return fail(path + ": cannot be read");
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines are counted before they are skipped, so the number in an error matches the
        // line in the file.
        ++number;
        if (line.empty()) continue;
        // With exceptions turned off, malformed text parses to a discarded value, which is not an
        // object. The one check below therefore catches both broken JSON and valid JSON of another
        // kind.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object())
            return fail(path + ":" + std::to_string(number) + ": not a JSON object");
        out.push_back(std::move(j));
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    // A failed open or write leaves the stream in a failed state, and flushing forces out buffered
    // text, so this single test covers all three steps.
    if (!out.flush()) return fail(path + ": cannot be written");
    return true;
}

/// The grid the options ask for; false with an error line for a bad list.
bool buildGrid(const TuneOptions& o, const std::vector<LevelContract>& contracts,
               const TuneEconomy& economy, std::vector<RunSetup>& out) {
    TuneGrid g;
    if (o.levels.empty())
        for (const auto& m : economy.maps)
            g.levels.push_back(m.level);
    else if (!parseLevels(o.levels, g.levels))
        return fail("--levels: expected numbers and ranges like 0-14 or 1,4,7-9");
    // The small grid is built from the levels, the contracts and the starter vehicle alone. It
    // returns before the vehicle, style, seed and preview options are looked at, so those have no
    // effect on it.
    if (o.grid == "small") {
        out = smallGrid(g.levels, contracts, economy.starter());
        return true;
    }
    // Names are checked before the grid is built, so a mistyped id ends the command before a
    // single run is played.
    for (const auto& v : o.vehicles.empty() ? std::vector<std::string>{} : splitList(o.vehicles))
        if (!economy.vehicle(v)) return fail("--vehicles: no vehicle \"" + v + "\"");
    for (const auto& s : o.styles.empty() ? std::vector<std::string>{} : splitList(o.styles))
        if (!findTuneStyle(s)) return fail("--styles: no style \"" + s + "\"");
    if (o.vehicles.empty())
        for (const auto& v : economy.vehicles)
            g.vehicles.push_back(v.id);
    else
        g.vehicles = splitList(o.vehicles);
    if (o.styles.empty())
        for (const auto& s : tuneStyles())
            g.styles.push_back(s.name);
    else
        g.styles = splitList(o.styles);
    g.seeds = o.seeds;
    if (!parsePreviews(o.previews, g.previews))
        return fail("--previews: expected first-seed, seen, unseen or both");
    out = fullGrid(g);
    return true;
}

/// Plays the grid in workers, writing each result line as it arrives.
bool playGrid(const std::vector<RunSetup>& setups, const TuneOptions& o,
              std::vector<nlohmann::json>& results) {
    // Opening the file first makes an unwritable path fail before any run is spent. Truncating
    // also discards the lines of an earlier sweep under the same name.
    std::ofstream lines(o.runsFile, std::ios::trunc);
    if (!lines) return fail(o.runsFile + ": cannot be written");
    // The process id keeps two tuners running at once from sharing a scratch directory.
    auto scratch =
        std::filesystem::temp_directory_path() / ("wreckride-tune-" + std::to_string(::getpid()));
    int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency());
    Progress progress(setups.size());
    // The callback takes no lock around the file, the vector or the bar, so it relies on being
    // called for one result at a time. It ignores the grid index, which leaves results in order of
    // arrival until sortResults runs.
    runInWorkers(setups, jobs, scratch, [&](size_t, nlohmann::json r) {
        // By default dump throws on invalid UTF-8. The replace handler writes a substitute
        // character instead, so one odd string cannot abort the sweep.
        lines << r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        results.push_back(std::move(r));
        progress.step();
    });
    // The error code overload keeps a failed clean-up from throwing away finished results.
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec); // worker logs of failed runs are named in errors
    return static_cast<bool>(lines.flush());
}

void printVerdicts(const nlohmann::json& summary) {
    for (const auto& level : summary["levels"])
        for (const auto& c : level["contracts"])
            if (!c["holds"].get<bool>())
                std::cout << "LV" << level["level"] << " " << c["name"].get<std::string>()
                          << " FAILS: " << c["detail"].get<std::string>() << "\n";
    for (const auto& row : summary["curve"])
        std::cout << "LV" << row["level"] << ": price " << row["price"] << ", good-run median "
                  << row["median_gold"] << ", runs to the next map " << row["runs_needed"] << "\n";
}

/// The results in grid order (level, vehicle, style rank, seed, preview seen first) whatever
/// order the workers finished in, so that ties in the summary and the proposals fall the same
/// way in every sweep.
void sortResults(std::vector<nlohmann::json>& results) {
    // The defaults let a line that lacks a field still be sorted; without a level it goes first,
    // as -1. The preview flag is negated because false orders before true, which puts seen ahead
    // of unseen.
    auto key = [](const nlohmann::json& r) {
        return std::make_tuple(r.value("level", -1), r.value("vehicle", std::string()),
                               tuneStyleRank(r.value("style", std::string())),
                               r.value("seed", 0ULL), !r.value("preview_seen", true));
    };
    std::stable_sort(results.begin(), results.end(),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

/// Each level's proposed contract, to paste at the end of its scene script.
void printProposals(const std::vector<nlohmann::json>& results, const TuneEconomy& economy) {
    // These pointers refer into results, which must not grow or be reordered while they are in
    // use. Each map of the economy gets a proposal, including maps that --levels left out.
    std::vector<const nlohmann::json*> runs;
    for (const auto& r : results)
        runs.push_back(&r);
    for (const auto& m : economy.maps)
        std::cout << "# tools/content/scenes/lv" << m.level << ".py\n"
                  << proposeContract(m.level, runs, economy) << "\n";
}

int tune(const TuneOptions& o, const std::string& command) {
    auto root = Resources::locate();
    if (!root) {
        logError(Resources::notFoundMessage());
        return kFailed;
    }
    // Naming another contracts file replaces only this path; the resources must still have been
    // found above.
    std::string contractsPath =
        o.contractsFile.empty() ? (*root / kContractsFile).string() : o.contractsFile;
    std::string error;
    auto contracts = loadContracts(contractsPath, error);
    if (!error.empty()) {
        logError(error);
        return kFailed;
    }
    TuneEconomy economy = TuneEconomy::fromCatalogue();
    std::vector<nlohmann::json> results;
    // Reading earlier results bypasses buildGrid and playGrid, so the grid options are not
    // consulted and the runs file is left untouched.
    if (!o.fromFile.empty()) {
        if (!readResults(o.fromFile, results)) return kFailed;
    } else {
        std::vector<RunSetup> setups;
        if (!buildGrid(o, contracts, economy, setups)) return kBadCommandLine;
        if (!playGrid(setups, o, results)) return kFailed;
    }
    sortResults(results);
    nlohmann::json summary = summarize(results, contracts, economy);
    // The summary and page are written before the verdicts decide the exit status, so they are
    // there to inspect after a failing check.
    if (!writeText(o.summaryFile, summary.dump(1) + "\n")) return kFailed;
    if (!o.docsFile.empty() && !writeText(o.docsFile, levelsDoc(summary, command))) return kFailed;
    printVerdicts(summary);
    if (o.propose) printProposals(results, economy);
    std::cout << results.size() << " runs, " << summary["failed_runs"].size() << " failed\n";
    // A failed run gives status 1 even without --check, whereas a broken contract changes the
    // status only with it.
    if (!summary["failed_runs"].empty()) return kFailed;
    return o.check && !allContractsHold(summary) ? kFailed : 0;
}

} // namespace

int runTuner(int argc, char** argv) {
    CLI::App app{"wreckride-tune: plays every level headless in many ways and checks the level "
                 "contracts"};
    TuneOptions o;
    app.add_option("--jobs", o.jobs, "Worker processes (default: every core)")
        ->check(CLI::PositiveNumber);
    app.add_option("--levels", o.levels, "Levels, e.g. 0-14 or 1,4,7-9 (default: every map)");
    app.add_option("--vehicles", o.vehicles, "Vehicle ids, comma-separated (default: all)");
    // The help text takes its style names from the style table, so a new style appears there
    // without an edit here.
    std::string styleNames;
    for (const auto& st : tuneStyles())
        styleNames += (styleNames.empty() ? "" : ", ") + st.name;
    app.add_option("--styles", o.styles,
                   "Input styles, comma-separated (default: all): " + styleNames);
    app.add_option("--seeds", o.seeds, "Seeds 1 to N (default 3)")->check(CLI::PositiveNumber);
    app.add_option("--previews", o.previews,
                   "First visits: first-seed (default), seen, unseen or both");
    app.add_option("--grid", o.grid,
                   "full (levels x vehicles x styles x seeds) or small (the "
                   "contracts' own runs)")
        ->check(CLI::IsMember({"full", "small"}));
    app.add_option("--runs", o.runsFile, "Write one JSON line per run here");
    app.add_option("--summary", o.summaryFile, "Write the summary (JSON) here");
    app.add_option("--docs", o.docsFile, "Write the levels page (Markdown) here");
    // The file checks run during parsing, so a missing file ends with status 2, while one with
    // unusable content ends with status 1 from tune.
    app.add_option("--from", o.fromFile, "Summarise the run lines of an earlier sweep")
        ->check(CLI::ExistingFile);
    app.add_option("--contracts", o.contractsFile, "The level contracts (default: the resources')")
        ->check(CLI::ExistingFile);
    app.add_flag("--check", o.check, "Exit 1 when a contract fails");
    app.add_flag("--propose", o.propose,
                 "Print each level's contract as measured, for its scene script");
    try {
        // A help request is thrown as a kind of ParseError, so its handler has to come first; exit
        // then prints the help and returns 0. For other errors exit prints the message, and its
        // own code is dropped in favour of 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kBadCommandLine;
    }
    return tune(o, commandLine(argc, argv));
}

} // namespace wr

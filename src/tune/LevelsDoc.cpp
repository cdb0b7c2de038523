#include "tune/LevelsDoc.h"

#include "tune/TuneStyle.h"

#include <cstdio>

namespace wr {
namespace {

std::string num(double v, int decimals = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string p50(const nlohmann::json& style, const char* measure, int decimals = 0) {
    return num(style[measure].value("p50", 0.0), decimals);
}

std::string curveTable(const nlohmann::json& summary) {
    std::string s = "| map | price | next map's price | good-run median gold | good runs to the "
                    "next map |\n|---|---:|---:|---:|---:|\n";
    for (const auto& row : summary["curve"]) {
        auto opt = [](const nlohmann::json& v) {
            return v.is_null() ? std::string("—") : v.dump();
        };
        s += "| LV" + std::to_string(row["level"].get<int>()) + " | " + row["price"].dump() +
             " | " + opt(row["next_price"]) + " | " + num(row["median_gold"].get<double>()) +
             " | " + opt(row["runs_needed"]) + " |\n";
    }
    return s;
}

std::string stepsTable(const nlohmann::json& level) {
    std::string s = "| step | mission | reward | runs reaching it | simplest style / vehicle |\n"
                    "|---|---|---:|---:|---|\n";
    auto row = [&](const std::string& name, const std::string& mission, const std::string& reward,
                   const nlohmann::json& reach) {
        const auto& best = reach["simplest"];
        s += "| " + name + " | " + mission + " | " + reward + " | " +
             num(100 * reach["share"].get<double>()) + " % | " +
             (best.is_null()
                  ? std::string("none")
                  : best["style"].get<std::string>() + " / " + best["vehicle"].get<std::string>()) +
             " |\n";
    };
    for (size_t i = 0; i < level["steps"].size(); ++i) {
        const auto& m = i < level["missions"].size() ? level["missions"][i] : nlohmann::json();
        row(std::to_string(i + 1), m.is_object() ? m["mission"].get<std::string>() : "",
            m.is_object() ? m["reward"].dump() : "", level["steps"][i]);
    }
    row("goal", "the level goal", "", level["goal"]);
    return s;
}

std::string contractList(const nlohmann::json& level) {
    std::string s;
    for (const auto& c : level["contracts"])
        s += std::string("- ") + (c["holds"].get<bool>() ? "holds" : "**FAILS**") + " " +
             c["name"].get<std::string>() + ": " + c["detail"].get<std::string>() + "\n";
    return s;
}

std::string stylesTable(const nlohmann::json& level) {
    std::string s =
        "| style | runs | gold p10 / p50 / p90 | score | distance m | height m | air s "
        "| fractures | kills | steps |\n|---|---:|---|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& st : level["styles"]) {
        const auto& g = st["gold"];
        s += "| " + st["style"].get<std::string>() + " | " + st["runs"].dump() + " | " +
             num(g["p10"].get<double>()) + " / " + num(g["p50"].get<double>()) + " / " +
             num(g["p90"].get<double>()) + " | " + p50(st, "score") + " | " +
             p50(st, "distance", 1) + " | " + p50(st, "height", 1) + " | " +
             p50(st, "air_time", 1) + " | " + p50(st, "fractures") + " | " + p50(st, "kills") +
             " | " + p50(st, "steps") + " |\n";
    }
    return s;
}

std::string styleLegend() {
    std::string s = "| style | what the player does |\n|---|---|\n";
    for (const auto& st : tuneStyles())
        s += "| " + st.name + " | " + st.description + " |\n";
    return s;
}

std::string levelSection(const nlohmann::json& level) {
    int n = level["level"].get<int>();
    std::string s = "## LV" + std::to_string(n) + ": " + level["name"].get<std::string>() + "\n\n";
    s += "Price " + level["price"].dump() + " gold. " + level["about"].get<std::string>() + "\n\n";
    s += stepsTable(level) + "\n";
    s += "Good runs: " + level["good_runs"].dump() + " of " + level["runs"].dump() +
         ", median gold " + num(level["good_median_gold"].get<double>()) + ".\n\n";
    s += contractList(level) + "\n";
    s += "Medians per style (gold also at the 10th and 90th percentile):\n\n" + stylesTable(level);
    return s + "\n";
}

} // namespace

std::string levelsDoc(const nlohmann::json& summary, const std::string& command) {
    std::string s = "# The levels\n\n";
    s += "Written by the level tuner from " + summary["runs"].dump() +
         " headless runs; do not edit, run it again:\n\n    " + command + "\n\n";
    s += "Each run enters its level as the map selection leaves it (the map current, so its "
         "rewards apply) with one vehicle and one input style. A *good run* has input, a vehicle "
         "the player can own by then (free, or priced no higher than the map) and reaches at "
         "least one road-map step. The full distributions are in the summary file beside "
         "this page.\n\n";
    s += "## The gold curve\n\nA player who plays the maps in order pays for the next one in "
         "3 to 8 good runs.\n\n" +
         curveTable(summary) + "\n";
    s += "## The styles\n\n" + styleLegend() + "\n";
    for (const auto& level : summary["levels"])
        s += levelSection(level);
    s += "## Runs that failed\n\n";
    if (summary["failed_runs"].empty()) s += "None.\n";
    for (const auto& r : summary["failed_runs"])
        s += "- " + r.dump() + "\n";
    s += "\n## Runs with input that had not ended after two minutes\n\n";
    if (summary["unfinished_runs"].empty()) s += "None.\n";
    for (const auto& r : summary["unfinished_runs"])
        s += "- " + r.dump() + "\n";
    return s;
}

} // namespace wr

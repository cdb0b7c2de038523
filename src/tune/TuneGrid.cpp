/*
 * Turns lists of levels, vehicles, styles and seeds into a flat list of runs. The full grid is a
 * plain product whose innermost loop asks previewsOf which visits a seed gets. The small grid is
 * gathered per level through addOnce, which drops repeats and keeps the order of first appearance.
 */
#include "tune/TuneGrid.h"

namespace wr {
namespace {

std::vector<bool> previewsOf(PreviewMode mode, int seed) {
    switch (mode) {
    case PreviewMode::seen:
        return {true};
    case PreviewMode::unseen:
        return {false};
    case PreviewMode::both:
        return {true, false};
    case PreviewMode::firstSeed:
        break;
    }
    // Seed 1 gives false, a first visit; seeds 2 and up give true.
    return {seed != 1};
}

bool sameRun(const RunSetup& a, const RunSetup& b) {
    return a.level == b.level && a.vehicle == b.vehicle && a.style == b.style && a.seed == b.seed &&
           a.previewSeen == b.previewSeen;
}

void addOnce(std::vector<RunSetup>& out, const RunSetup& setup) {
    for (const auto& s : out)
        if (sameRun(s, setup)) return;
    out.push_back(setup);
}

} // namespace

std::vector<RunSetup> fullGrid(const TuneGrid& grid) {
    std::vector<RunSetup> out;
    // Two levels, three vehicles, four styles and three seeds make 72 runs, or 144 when both
    // previews are asked for. An empty list makes none.
    for (int level : grid.levels)
        for (const auto& vehicle : grid.vehicles)
            for (const auto& style : grid.styles)
                for (int seed = 1; seed <= grid.seeds; ++seed)
                    for (bool seen : previewsOf(grid.previews, seed))
                        out.push_back({level, vehicle, style, static_cast<uint64_t>(seed), seen});
    return out;
}

std::vector<RunSetup> smallGrid(const std::vector<int>& levels,
                                const std::vector<LevelContract>& contracts,
                                const std::string& starter) {
    std::vector<RunSetup> out;
    for (int level : levels) {
        for (const char* style : {"none", "gas"})
            for (bool seen : {true, false})
                addOnce(out, {level, starter, style, 1, seen});
        // Witnesses come after the fixed runs, so one that equals a fixed run adds nothing.
        for (const auto& c : contracts)
            if (c.level == level)
                for (const auto& w : c.witnesses)
                    addOnce(out, w.run);
        for (const auto& c : contracts)
            if (c.level == level)
                for (const auto& run : c.earners)
                    addOnce(out, run);
    }
    return out;
}

} // namespace wr

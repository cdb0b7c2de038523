#pragma once
// The grids of runs the tuner plays: the full sweep (levels x vehicles x styles x seeds) and the
// small grid the tests check the contracts on.
#include "tune/LevelContract.h"
#include "tune/TuneRun.h"

#include <string>
#include <vector>

namespace wr {

/// Which runs are first visits (the level's preview tour plays before the run).
enum class PreviewMode {
    firstSeed, ///< the first seed of each combination is a first visit, the others not
    seen,      ///< no first visits
    unseen,    ///< only first visits
    both,      ///< every run twice, as a first visit and not
};

struct TuneGrid {
    std::vector<int> levels;
    std::vector<std::string> vehicles;
    std::vector<std::string> styles;
    int seeds = 3; ///< seeds 1 to `seeds`
    PreviewMode previews = PreviewMode::firstSeed;
};

/// Every combination of the grid, level by level.
std::vector<RunSetup> fullGrid(const TuneGrid& grid);

/// The contracts' own grid for `levels`: per level the runs without input and with the gas
/// alone on the starter (as a first visit and not), and every witness and top earner the
/// contract states.
std::vector<RunSetup> smallGrid(const std::vector<int>& levels,
                                const std::vector<LevelContract>& contracts,
                                const std::string& starter);

} // namespace wr

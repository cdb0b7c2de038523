#pragma once
// The game's command line: every option read and checked before anything runs.
#include "platform/runtime/Launch.h"

#include <optional>
#include <string>

namespace wr {

/// Exit status of a mistaken command line.
inline constexpr int kBadCommandLine = 2;

/// What one launch asks for.
struct CommandLine {
    LaunchOptions launch;  ///< scene, input script, data folder, seed, screenshot, switches
    bool headless = false; ///< --headless as given (without a display the game is headless too)
    long frames = -1;      ///< --frames; -1 when not given
    bool untilEnd = false; ///< --until-end
    std::string report;    ///< --report FILE
    std::string replay;    ///< --replay FILE
    std::string clip;      ///< --export-clip OUT
    bool edit = false;     ///< --edit: the level editor opens (on editFile when given)
    std::string editFile;  ///< --edit FILE
};

/// Reads `argv` into `out`. Returns the exit status when the process should end at once (0
/// after --help or --version; kBadCommandLine for a mistake, said on stderr with the help), or
/// nothing when the launch goes on.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out);

} // namespace wr

#pragma once
// The input styles the level tuner plays: timed input scripts from "no input" to seeded random
// players, listed from the simplest to the most demanding.
#include <string>
#include <string_view>
#include <vector>

namespace wr {

/// One way of playing a level, as an input script.
struct TuneStyle {
    std::string name;        ///< short id used on the command line, in contracts and reports
    std::string description; ///< what the player does, in words
    std::string script;      ///< the input script (see platform/input/InputScript.h)
};

/// Every style, simplest first: a style's place in the list is its simplicity rank.
const std::vector<TuneStyle>& tuneStyles();

/// The style named `name`, or null.
const TuneStyle* findTuneStyle(std::string_view name);

/// The simplicity rank of the style named `name` (its index); an unknown name ranks after
/// every style.
int tuneStyleRank(std::string_view name);

/// A random player's script: presses and releases of gas, aim, brake and skill over the first
/// twelve seconds, fixed by `seed` alone.
std::string randomPlayerScript(unsigned seed);

} // namespace wr

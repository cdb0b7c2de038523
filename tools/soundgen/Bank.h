#pragma once
// The sound bank: every clip name the game plays, with the function that makes it.
#include "Wav.h"

#include <functional>
#include <string>
#include <vector>

namespace soundgen {

struct BankEntry {
    std::string name; ///< clip name = file name without ".wav"
    std::function<Clip()> make;
};

/// Every clip, in a fixed order.
const std::vector<BankEntry>& bank();

} // namespace soundgen

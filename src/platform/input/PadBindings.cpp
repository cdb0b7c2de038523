/*
 * Gives BindingTable the rules for gamepad buttons: storage key, project defaults, a name check
 * and the words for its messages.
 */
#include "platform/input/PadBindings.h"

#include "platform/input/ButtonDefaults.h"

#include <algorithm>
#include <array>

namespace wr {
namespace {

// The triggers are listed as buttons although SDL reports them as axes.
constexpr std::array kPadButtons{"a",
                                 "b",
                                 "x",
                                 "y",
                                 "back",
                                 "start",
                                 "leftstick",
                                 "rightstick",
                                 "leftshoulder",
                                 "rightshoulder",
                                 "dpup",
                                 "dpdown",
                                 "dpleft",
                                 "dpright",
                                 "lefttrigger",
                                 "righttrigger"};

// Holds the addresses of the functions, not their results, so the defaults are not read while this
// constant is set up.
const BindingTable::Rules kPadRules{
    PadBindings::kStorageKey,  &PadBindings::defaults, &PadBindings::isBindablePadButton,
    "is not a gamepad button", "gamepad buttons",      "the default gamepad bindings"};

} // namespace

PadBindings::PadBindings() : BindingTable(kPadRules) {}

const PadBindings::Map& PadBindings::defaults() {
    return projectButtonDefaults().pad;
}

// The match is exact and case-sensitive: "dpup" passes, "DPUP" does not.
bool PadBindings::isBindablePadButton(std::string_view button) {
    return std::find(kPadButtons.begin(), kPadButtons.end(), button) != kPadButtons.end();
}

} // namespace wr

// The tuner's input styles: every script is one the game's input layer accepts, styles are
// ranked simplest first (an unknown name last), and a random player is the same player for the same
// seed.
#include "tune/TuneStyle.h"
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

#include <set>

namespace wr {
namespace {

TEST(TuneStyle, EveryScriptParsesAndNamesAreUnique) {
    std::set<std::string> names;
    for (const auto& style : tuneStyles()) {
        InputScript s = InputScript::parse(style.script, style.name);
        EXPECT_TRUE(s.errors.empty()) << style.name << ": " << s.errors.front();
        EXPECT_EQ(s.events.empty(), style.name == "none") << style.name;
        EXPECT_TRUE(names.insert(style.name).second) << style.name;
    }
    EXPECT_EQ(tuneStyles().size(), 12u);
}

TEST(TuneStyle, RanksFollowTheListAndUnknownNamesHaveNone) {
    EXPECT_EQ(tuneStyleRank("none"), 0);
    EXPECT_EQ(tuneStyleRank("gas"), 1);
    EXPECT_LT(tuneStyleRank("gas"), tuneStyleRank("nitro"));
    EXPECT_GT(tuneStyleRank("gaz"), tuneStyleRank("random-2"))
        << "an unknown style is never simplest";
    EXPECT_EQ(findTuneStyle("gaz"), nullptr);
}

TEST(TuneStyle, ARandomPlayerIsFixedByItsSeed) {
    EXPECT_EQ(randomPlayerScript(3), randomPlayerScript(3));
    EXPECT_NE(randomPlayerScript(3), randomPlayerScript(4));
    InputScript s = InputScript::parse(randomPlayerScript(3), "random");
    ASSERT_TRUE(s.errors.empty());
    for (size_t i = 1; i < s.events.size(); ++i)
        EXPECT_LE(s.events[i - 1].time, s.events[i].time);
}

} // namespace
} // namespace wr

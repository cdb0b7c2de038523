// A highscore row's stored fields: every field of the wrong type or out of range makes the row
// unreadable with the field named (never an exception), missing fields read as defaults, and
// what is written reads back the same.
#include "replay/HighscoreRow.h"

#include <gtest/gtest.h>

#include <limits>

namespace wr {
namespace {

// Feeds JSON to HighscoreRow::read and checks both of its answers, the optional row and the
// problem text it sets through its second argument. The first test uses hand-written fields, good
// and bad. The second takes a filled Highscore through fields, JSON text and read, so the writer
// and the reader have to agree on names, types and ranges.
TEST(HighscoreRow, AFieldOfTheWrongTypeMakesTheRowUnreadableAndNamesIt) {
    // -2147483649 is one below the least 32-bit value, which the last case accepts. 1e300 is
    // finite as a double but too large for a float. A whole number will do for distance, and the
    // unknown key "other" is passed over.
    struct Case {
        const char* fields;
        const char* problem; ///< "" when the row reads
    } cases[] = {
        {R"({"score":"x"})", "\"score\" is string, not a 32-bit whole number"},
        {R"({"score":1.5})", "\"score\" is number, not a 32-bit whole number"},
        {R"({"score":4294967296})", "\"score\" is number, not a 32-bit whole number"},
        {R"({"score":-2147483649})", "\"score\" is number, not a 32-bit whole number"},
        {R"({"replay":5})", "\"replay\" is number, not a string"},
        {R"({"date":7})", "\"date\" is number, not a string"},
        {R"({"vehicle":null})", "\"vehicle\" is null, not a string"},
        {R"({"distance":"far"})", "\"distance\" is string, not a finite 32-bit number"},
        {R"({"air_time":1e300})", "\"air_time\" is number, not a finite 32-bit number"},
        {R"({"fractures":[1]})", "\"fractures\" is array, not a 32-bit whole number"},
        {R"({"named_by_player":1})", "\"named_by_player\" is number, not true or false"},
        {R"([1,2])", "the fields are array, not an object"},
        {R"("text")", "the fields are string, not an object"},
        {"null", "the fields are null, not an object"},
        {R"({})", ""},
        {R"({"score":-2147483648,"distance":3,"other":{"kept":true}})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Starts with a text no case expects, so read has to set the problem on success as well as
        // on failure.
        std::string problem = "unset";
        auto row = HighscoreRow::read(nlohmann::json::parse(c.fields), problem);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(row.has_value(), *c.problem == 0);
    }
}

TEST(HighscoreRow, WrittenFieldsReadBackTheSame) {
    Highscore h;
    h.result = {1234, 56.25f, 1.5f, 7};
    h.vehicle = "Car_suv";
    h.date = "2026-12-24 18:00:00";
    h.replayFile = "LV0-20261224-180000.wrreplay";
    for (bool named : {false, true}) {
        h.namedByPlayer = named;
        std::string problem;
        auto back =
            HighscoreRow::read(nlohmann::json::parse(HighscoreRow::fields(h).dump()), problem);
        ASSERT_TRUE(back) << problem;
        EXPECT_EQ(back->result.score, 1234);
        EXPECT_EQ(back->result.distance, 56.25f);
        EXPECT_EQ(back->result.airTime, 1.5f);
        EXPECT_EQ(back->result.fractures, 7);
        EXPECT_EQ(back->vehicle, h.vehicle);
        EXPECT_EQ(back->date, h.date);
        EXPECT_EQ(back->replayFile, h.replayFile);
        EXPECT_EQ(back->namedByPlayer, named);
    }
    // JSON has no infinity, and nlohmann::json dumps one as null. The writer therefore has to
    // replace it before the dump, or the number would be lost from the row.
    h.result.distance = std::numeric_limits<float>::infinity();
    std::string problem;
    auto back = HighscoreRow::read(nlohmann::json::parse(HighscoreRow::fields(h).dump()), problem);
    ASSERT_TRUE(back) << "a distance that is not finite is stored as 0, not as null: " << problem;
    EXPECT_EQ(back->result.distance, 0.0f);
}

} // namespace
} // namespace wr

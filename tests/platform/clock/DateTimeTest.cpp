// ISO 8601 text of the device clock: what the daily rewards store and read back, and what
// --clock accepts.
#include "platform/clock/DateTime.h"
#include "platform/clock/WallClock.h"
#include "platform/runtime/Engine.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(DateTime, WritesSevenFractionDigitsAndTheOffsetAndReadsThemBackExactly) {
    auto t = DateTime::parseIso("2026-12-24T09:30:05.1234567+01:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->toIso(), "2026-12-24T09:30:05.1234567+01:00");
    EXPECT_EQ(t->offsetMinutes, 60);
    // Equality here covers the round trip through text, down to the seventh fraction digit.
    EXPECT_EQ(DateTime::parseIso(t->toIso()), t);
    EXPECT_EQ(t->localDate(), "2026-12-24");

    auto utc = DateTime::parseIso("2026-12-24T08:30:05.1234567Z");
    ASSERT_TRUE(utc);
    // Ticks count the instant itself and not the local time, so 09:30 at +01:00 and 08:30 at UTC
    // agree; the offset only affects how it is written.
    EXPECT_EQ(utc->ticks, t->ticks) << "the same instant in another zone";
    EXPECT_EQ(utc->toIso(), "2026-12-24T08:30:05.1234567+00:00");
}

TEST(DateTime, StepsOverMidnightMonthAndLeapDay) {
    struct Case {
        const char* start;
        int64_t hours;
        // The result keeps the offset of the start, and Z is written as +00:00. 2028 is a leap
        // year and 2027 is not, so the same 24 hours lead to 29 February or 1 March. The last row
        // goes below 1970, where a count from that year turns negative.
        const char* expected;
    } cases[] = {
        {"2026-12-31T23:00:00-05:00", 2, "2027-01-01T01:00:00.0000000-05:00"},
        {"2028-02-28T12:00:00Z", 24, "2028-02-29T12:00:00.0000000+00:00"},
        {"2027-02-28T12:00:00Z", 24, "2027-03-01T12:00:00.0000000+00:00"},
        {"1970-01-01T00:00:00Z", -1, "1969-12-31T23:00:00.0000000+00:00"},
    };
    for (const auto& c : cases) {
        auto t = DateTime::parseIso(c.start);
        ASSERT_TRUE(t) << c.start;
        EXPECT_EQ(t->plusHours(c.hours).toIso(), c.expected) << c.start;
    }
}

TEST(DateTime, RefusesTextThatIsNotAnIsoTime) {
    for (const char* bad :
         {"", "yesterday", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z", "2026-12-24",
          "2026-12-24T24:00:00Z", "2026-12-24T10:00:00+1", "2026-12-24T10:00:00Zjunk",
          "2026-12-24T10:00:00.Z", "2026-12-24T10:00:00+19:00", "2026-12-24T10:00:00 +01:00"})
        EXPECT_FALSE(DateTime::parseIso(bad)) << '"' << bad << '"';
    // Accepted, in contrast to the list above: a space may replace the T, and both seconds and
    // offset may be left out.
    EXPECT_TRUE(DateTime::parseIso("2026-12-24 10:00"));
}

TEST(WallClock, ASetTimeRunsOnWithTheEnginesRealTime) {
    Engine engine(std::make_unique<FixedClock>(0.5));
    auto start = DateTime::parseIso("2026-12-24T09:00:00+01:00");
    WallClock::set(*start);
    engine.runFrames(4);
    // Four frames of 0.5 s add 2 s to the set time, and its offset is kept.
    EXPECT_EQ(WallClock::now().toIso(), "2026-12-24T09:00:02.0000000+01:00");
    // The set time is static state that outlives this engine, so it is cleared for the tests that
    // follow.
    WallClock::useSystem();
    EXPECT_FALSE(WallClock::isSet());
}

} // namespace
} // namespace wr

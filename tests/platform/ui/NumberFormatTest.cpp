/*
 * Checks number formatting through tables of values and expected texts: whole numbers with a
 * chosen separator, and decimals rounded to a given count of places.
 */
#include "platform/ui/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace wr {

TEST(NumberFormat, WholeNumbersGroupInThousands) {
    struct Case {
        long long value;
        const char* expected;
    };
    // LLONG_MIN has no positive counterpart in long long, so plain negation before grouping would
    // overflow.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {1234567, "1,234,567"},
        {1000000, "1,000,000"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (auto& c : cases)
        EXPECT_EQ(formatGrouped(c.value), c.expected) << c.value;
    EXPECT_EQ(formatGrouped(1234567, '.'), "1.234.567");
}

TEST(NumberFormat, DecimalsRoundAndGroup) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Rounding comes before grouping: 999.96 becomes 1000.0 and gains a comma. -0.04 rounds to
    // zero and loses its minus sign.
    const Case cases[] = {
        {12.34, 1, "12.3"},     {12.35, 0, "12"},          {1234.56, 1, "1,234.6"},
        {999.96, 1, "1,000.0"}, {-1234.5, 2, "-1,234.50"}, {-0.04, 1, "0.0"},
        {0.5, 3, "0.500"},      {NAN, 1, "NaN"},           {-INFINITY, 1, "-Infinity"},
    };
    for (auto& c : cases)
        EXPECT_EQ(formatGrouped(c.value, c.decimals), c.expected) << c.value;
}

} // namespace wr

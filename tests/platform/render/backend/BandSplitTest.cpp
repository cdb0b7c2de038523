/*
 * Simulates frames for a splitter that cuts a picture's rows into consecutive bands and shifts the
 * cuts according to what each band cost. The tests play the caller: plan() sets the cuts for a
 * height and a band count, start() reads them, and learn() takes one time per band for later plans
 * to use. The times are sums of an invented cost per row, not clock readings, so results repeat
 * exactly.
 */
#include "platform/render/backend/BandSplit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace wr {
namespace {

/// The simulated seconds of each band of `split` when row y costs rowCost(y).
std::vector<double> timesOf(const BandSplit& split, int bands,
                            const std::function<double(int)>& rowCost) {
    std::vector<double> t(static_cast<size_t>(bands), 0.0);
    for (int b = 0; b < bands; ++b)
        for (int y = split.start(b); y < split.start(b + 1); ++y)
            t[static_cast<size_t>(b)] += rowCost(y);
    return t;
}

// Together these checks mean that each row belongs to exactly one band. Equal neighbouring starts
// are allowed, so a band may be empty.
void expectOrderedCover(const BandSplit& split, int height, int bands) {
    EXPECT_EQ(split.start(0), 0);
    EXPECT_EQ(split.start(bands), height);
    for (int b = 0; b < bands; ++b)
        EXPECT_LE(split.start(b), split.start(b + 1));
}

TEST(BandSplit, StartsWithEqualRows) {
    BandSplit split;
    split.plan(1080, 4);
    expectOrderedCover(split, 1080, 4);
    for (int b = 1; b < 4; ++b)
        EXPECT_NEAR(split.start(b), 270 * b, BandSplit::kBlockRows) << b;
}

TEST(BandSplit, MovesTheSplitUntilEveryBandCostsAboutTheSame) {
    struct Case {
        const char* what;
        std::function<double(int)> rowCost;
    };
    // With the first cost, equal bands of 270 rows would take 13.5, 13.5, 270 and 270; the total
    // is 567, so an even share is 141.75.
    const Case cases[] = {
        {"sky on top, hills below", [](int y) { return y < 540 ? 0.05 : 1.0; }},
        {"a busy strip in the middle", [](int y) { return y >= 600 && y < 760 ? 3.0 : 0.2; }},
        {"cost growing down the frame", [](int y) { return 0.1 + y / 1080.0; }},
    };
    for (const Case& c : cases) {
        BandSplit split;
        for (int frame = 0; frame < 30; ++frame) {
            // The times must come from the cuts just planned, so plan() precedes learn() in every
            // round.
            split.plan(1080, 4);
            split.learn(timesOf(split, 4, c.rowCost));
        }
        split.plan(1080, 4);
        expectOrderedCover(split, 1080, 4);
        std::vector<double> t = timesOf(split, 4, c.rowCost);
        double most = *std::max_element(t.begin(), t.end());
        double mean = (t[0] + t[1] + t[2] + t[3]) / 4;
        EXPECT_LT(most, 1.25 * mean) << c.what;
    }
}

TEST(BandSplit, ANewHeightOrBadTimesStartOverOrAreIgnored) {
    BandSplit split;
    auto bottomHeavy = [](int y) { return y < 540 ? 0.0 : 1.0; };
    for (int frame = 0; frame < 10; ++frame) {
        split.plan(1080, 4);
        split.learn(timesOf(split, 4, bottomHeavy));
    }
    split.plan(1080, 4);
    int learned = split.start(1);
    // All the cost lies below row 540, so an even first cut would be near 675, while the untaught
    // one is near 270.
    EXPECT_GT(learned, 400);
    split.learn({std::numeric_limits<double>::quiet_NaN(), 1, 1, 1});
    split.learn({-1, 1, 1, 1});
    split.learn({1, 1}); // not one time per band
    split.plan(1080, 4);
    EXPECT_EQ(split.start(1), learned);
    // Had the learned cuts been scaled to the new height, the middle one would lie near 540, not
    // 360.
    split.plan(720, 4);
    expectOrderedCover(split, 720, 4);
    EXPECT_NEAR(split.start(2), 360, BandSplit::kBlockRows);
}

} // namespace
} // namespace wr

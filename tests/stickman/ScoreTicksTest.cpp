// Score points by real time: a point per 1/60 s whatever the frames, the rest carried over.
#include "stickman/ScoreTicks.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(ScoreTicks, ASecondIsSixtyPointsAtAnyFrameRate) {
    struct Case {
        float frame; // real seconds, as the engine's clock gives them
        int frames;
    } cases[] = {{1.0f / 60, 60}, {1.0f / 30, 30}, {1.0f / 144, 144}, {0.05f, 20}, {0.007f, 143}};
    for (const Case& c : cases) {
        ScoreTicks ticks;
        int points = 0;
        for (int i = 0; i < c.frames; ++i)
            points += ticks.add(c.frame);
        EXPECT_NEAR(points, 60, 1) << c.frame;
    }
    ScoreTicks perFrame;
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(perFrame.add(1.0f / 60), 1) << "every 60 fps frame is one point, frame " << i;
    ScoreTicks none;
    EXPECT_EQ(none.add(0), 0);
    EXPECT_EQ(none.add(-1), 0);
}

} // namespace
} // namespace wr

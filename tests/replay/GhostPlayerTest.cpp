// Where the ghost is in its run while the live run waits at the start, sets off and rides on.
#include "replay/GhostPlayer.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(GhostPlayer, BothRunsSetOffTogether) {
    GhostTrack started; // set off 1.5 s after its load
    started.runStart = 1.5;
    GhostTrack never; // a ghost that never set off plays from its load
    struct Case {
        const GhostTrack* track;
        double now, liveStart, shown;
    } cases[] = {
        {&started, 0.5, -1, 0.5}, // both wait at the start
        {&started, 4.0, -1, 1.5}, // the live rider still waits: so does the ghost, at its start
        {&started, 4.0, 4.0, 1.5}, {&started, 5.0, 4.0, 2.5}, // off together, a second on
        {&started, 1.0, 0.5, 2.0},                            // the live rider set off sooner
        {&never, 3.0, 1.0, 3.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GhostPlayer::ghostSeconds(*c.track, c.now, c.liveStart), c.shown)
            << "now " << c.now << ", live start " << c.liveStart;
}

} // namespace
} // namespace wr

// Ghost tracks survive the trip through their file exactly, and a damaged file is refused with
// a reason naming it, never read past its bytes.
#include "replay/GhostTrack.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// Builds one small track by hand and checks it three ways: saved and loaded again, searched by
// time, and damaged and then decoded. Its two parts get the indices 0 and 1, poses refer to parts
// by index, and each pose goes to the frame begun last, so beginFrame has to come before its
// addPose calls. Asking for the same part again must give its first index. The three frames hold
// two, one and no poses, which covers an empty frame at the end.
GhostTrack smallTrack() {
    GhostTrack t;
    t.level = "LV3";
    t.runDate = "2027-01-02 10:00:00";
    t.runScore = 4321;
    t.runStart = 0.25;
    uint32_t body = t.partIndex({"Car/Body", "Player", 2, {1, 1}, {1, 0.5f, 0.5f, 1}});
    uint32_t head = t.partIndex({"Rider/Head", "Player", 5, {-1, 1}, {}});
    EXPECT_EQ(t.partIndex({"Car/Body", "Player", 2, {1, 1}, {1, 0.5f, 0.5f, 1}}), body);
    t.beginFrame(0.0, 0);
    t.addPose({body, {1, 2}, 0});
    t.addPose({head, {1, 3}, 10});
    t.beginFrame(0.5, 1.5f);
    t.addPose({body, {2, 2}, -5});
    t.beginFrame(1.0, 3);
    return t;
}

TEST(GhostTrack, RoundTripsThroughItsFile) {
    test::TempDir dir;
    GhostTrack t = smallTrack();
    std::string error;
    auto file = GhostTrack::fileFor(dir.path(), t.level);
    EXPECT_EQ(file, dir.path() / "ghosts" / "LV3.ghost");
    ASSERT_TRUE(t.save(file, error)) << error;
    auto back = GhostTrack::load(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level, t.level);
    EXPECT_EQ(back->runDate, t.runDate);
    EXPECT_EQ(back->runScore, t.runScore);
    EXPECT_EQ(back->runStart, t.runStart);
    EXPECT_EQ(back->parts, t.parts);
    ASSERT_EQ(back->frames.size(), 3u);
    // Poses lie in one list for the whole track: frame 0 holds entries 0 and 1, so frame 1 starts
    // at 2.
    EXPECT_EQ(back->frames[1].firstPose, 2u);
    EXPECT_EQ(back->frames[1].poseCount, 1u);
    EXPECT_EQ(back->frames[2].poseCount, 0u);
    EXPECT_FLOAT_EQ(back->frames[1].distance, 1.5f);
    ASSERT_EQ(back->poses.size(), 3u);
    EXPECT_EQ(back->poses[1].part, 1u);
    EXPECT_FLOAT_EQ(back->poses[2].angle, -5);
    // Encoding the loaded track again must give the same bytes, so loading may lose nothing that
    // encode writes.
    EXPECT_EQ(back->encode(), t.encode());
}

TEST(GhostTrack, FindsTheFrameOfATime) {
    GhostTrack t = smallTrack();
    struct Case {
        double seconds;
        size_t frame;
    } cases[] = {{-1, 0}, {0, 0}, {0.49, 0}, {0.5, 1}, {0.99, 1}, {1, 2}, {100, 2}};
    // The frame found is the last one that has begun: 0.49 still gives frame 0, 0.5 gives frame 1.
    // Times outside the track give its first or last frame.
    for (const Case& c : cases)
        EXPECT_EQ(t.frameAt(c.seconds), c.frame) << c.seconds << " s";
}

TEST(GhostTrack, ADamagedFileIsRefusedNamingIt) {
    std::string good = smallTrack().encode();
    GhostTrack wrongPart = smallTrack();
    // The track has only parts 0 and 1. encode writes the 7 as it stands, so it is decode that has
    // to refuse it.
    wrongPart.poses[0].part = 7;
    GhostTrack backwards = smallTrack();
    backwards.frames[2].seconds = 0.1;
    GhostTrack badStart = smallTrack();
    badStart.runStart = -3;
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "not a ghost track"},
        {"foreign", "WRREPLAY and more", "not a ghost track"},
        {"cut short", good.substr(0, good.size() - 3), ""},
        {"trailing bytes", good + "xx", "bytes after the poses"},
        {"unknown part", wrongPart.encode(), "no part 7"},
        {"time runs back", backwards.encode(), "bad time"},
        {"start before the load", badStart.encode(), "bad start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(GhostTrack::decode(c.bytes, "ghosts/LV3.ghost", error));
        EXPECT_EQ(error.rfind("ghosts/LV3.ghost: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(GhostTrack::load("/nonexistent/LV3.ghost", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

} // namespace
} // namespace wr

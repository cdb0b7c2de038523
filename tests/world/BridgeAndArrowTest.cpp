/*
 * Checks two level props in small scenes written as JSON: a bridge whose tilt and wall come from
 * stored settings, and an aiming arrow that swings between level and upright. The fixtures open
 * the scene and hand back the component, and the tests run frames by hand and read the angles from
 * the transforms. A changed tilt rate shows after the next frame, while the wall option switches
 * the wall at once.
 */
#include "economy/SettingsKeys.h"
#include "run/RunFixture.h"
#include "world/ArrowAutoRotate.h"
#include "world/bridgeWall.h"

#include <cmath>

namespace wr {
namespace {

using test::RunFixture;

class BridgeTest : public RunFixture {
  protected:
    // Runs one frame before returning, so the bridge already has its tilt when a test first reads
    // it.
    bridgeWall& bridge() {
        open("LV0", R"([{"name": "Bridge", "tag": "Bridge",
            "components": [{"type": "bridgeWall", "_Wall": "Bridge/Wall", "Trigger": "Bridge/Zone"}],
            "children": [{"name": "Wall", "position": [15, 2]}, {"name": "Zone", "position": [11, 2]}]}])");
        engine().frame();
        return component<bridgeWall>("Bridge");
    }
};

TEST_F(BridgeTest, TiltsByTheStoredRateWhileItsWallAndTriggerStayUpright) {
    bridgeWall& b = bridge();
    EXPECT_NEAR(find("Bridge").transform().angle(), 11.5f, 1e-3f) << "no stored rate: 10 + 1.5";
    EXPECT_FLOAT_EQ(Keys::RateBigWallSlider.get(), 0) << "the slider reads the same key with 0";
    b.setRateBridgWall(20);
    engine().frame();
    EXPECT_NEAR(find("Bridge").transform().angle(), 21.5f, 1e-3f);
    // The children would turn with their parent by 21.5 degrees, so a world angle of 0 means that
    // they are turned back against it.
    EXPECT_NEAR(b.Wall()->transform().angle(), 0, 1e-3f);
    EXPECT_NEAR(b.Trigger->transform().angle(), 0, 1e-3f);
    // The wall sits 15 along and 2 up from the pivot. At 21.5 degrees that makes a height of about
    // 15 x 0.37 + 2 x 0.93, or 7.4.
    EXPECT_GT(b.Wall()->transform().position().y, 2) << "the wall rides up with the tilt";
}

TEST_F(BridgeTest, TheWallOptionIsStoredAndShown) {
    bridgeWall& b = bridge();
    EXPECT_TRUE(b.Wall()->activeSelf()) << "a wall stands when never set";
    b.setWall(0);
    EXPECT_EQ(Keys::ishaswall.get(), 0);
    EXPECT_FALSE(b._Wall->activeSelf());
    b.setWall(1);
    EXPECT_TRUE(b._Wall->activeSelf());
}

class AimArrowTest : public RunFixture {
  protected:
    // Runs no frame itself, so a test can switch the swing on before the arrow first moves.
    ArrowAutoRotate& arrow(float startAngle) {
        open("LV0", R"([{"name": "Arrow", "position": [3, 1], "children": [{"name": "Arr",
            "rotation": )" +
                        std::to_string(startAngle) + R"(, "components": [
            {"type": "ArrowAutoRotate", "Arr": "Arrow/Arr", "Target": "Arrow/Arr/Tip"}],
            "children": [{"name": "Tip", "position": [2, 0]}]}]}])");
        return component<ArrowAutoRotate>("Arrow/Arr");
    }
    float angle() { return find("Arrow/Arr").transform().angle(); }
};

TEST_F(AimArrowTest, SwingsBetweenLevelAndUprightAtItsSpeed) {
    ArrowAutoRotate& a = arrow(45);
    a.SetisActive(true);
    engine().runFrames(27); // 100 degrees a second: 45 degrees up in 27 frames
    EXPECT_NEAR(angle(), 90, 0.1f);
    EXPECT_TRUE(a.isRightToUp);
    engine().runFrames(3); // past about 89 degrees it turns down at once
    // Three frames are 0.05 s, or 5 degrees back down from 90.
    EXPECT_NEAR(angle(), 85, 0.1f);
    EXPECT_FALSE(a.isRightToUp);
    float lowest = angle(), highest = angle();
    // 240 frames are 4 s, or 400 degrees of travel, which is more than two full trips down and up.
    // One frame turns about 1.7 degrees, so the arrow may overshoot its ends a little and the
    // limits leave 3 degrees for that.
    for (int i = 0; i < 240; ++i) {
        engine().frame();
        lowest = std::min(lowest, angle());
        highest = std::max(highest, angle());
    }
    EXPECT_GT(lowest, -3.0f);
    EXPECT_LT(highest, 93.0f);
    EXPECT_LT(lowest, 3.0f) << "it swings all the way down";
}

TEST_F(AimArrowTest, TheAimFollowsTheTipAlsoWhenNotSwinging) {
    ArrowAutoRotate& a = arrow(90);
    engine().frame();
    EXPECT_NEAR(angle(), 90, 1e-3f) << "inactive: no swing";
    // The tip lies 2 units along the arrow's own x axis, so at 90 degrees the aim is (0, 2) and
    // keeps its length.
    Vec3 d = a.OnGetDirec();
    EXPECT_NEAR(d.x, 0, 1e-4f);
    EXPECT_NEAR(d.y, 2, 1e-4f);
}

} // namespace
} // namespace wr

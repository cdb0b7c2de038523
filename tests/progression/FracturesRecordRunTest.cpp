// The fractures record follows the runs: the end of a run raises it to the run's fractures, so
// fractures achievements can be reached.
#include "app/App.h"
#include "economy/SettingsKeys.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFrameLimit = 60 * 60;

TEST(FracturesRecordRun, TheEndOfARunRaisesTheRecordToItsFractures) {
    test::TempDir dir;
    LaunchOptions o;
    o.scene = "LV0";
    o.mute = true;
    o.ads = "none";
    o.seed = 7;
    o.dataDir = (dir.path() / "data").string();
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n").string();
    GameSession session(o);
    ASSERT_TRUE(session.start());
    session.run(kFrameLimit, true);
    auto r = session.report();
    ASSERT_EQ(r["state"], "after_gameplay");
    int fractures = r["stats"]["fracturesCount"];
    ASSERT_GT(fractures, 0);
    EXPECT_EQ(Keys::FracturesReach.get(), static_cast<float>(fractures));
}

} // namespace
} // namespace wr

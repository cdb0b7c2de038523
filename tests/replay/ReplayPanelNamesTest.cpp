// The end-of-run screen's top-10 panel names the level and the vehicles as the map selection
// and the shop do, not by the keys the highscores store.
#include "platform/ui/UIText.h"
#include "support/LevelRun.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(ReplayPanelNames, TheTitleAndTheRowsUseTheMapAndVehicleNames) {
    test::resetRunCounters();
    test::TempDir dir;
    GameSession session(test::gasHeldOptions(3, dir));
    ASSERT_TRUE(session.start());
    test::makeMapCurrent(3);
    session.run(60 * 60, true);
    session.run(60, false); // the end-of-run screen opens and fills its panel
    auto text = [&](const std::string& path) {
        GameObject* o = session.engine().find("Canvas/RaceFinish/ReplayPanel/" + path);
        return o && o->getComponent<UIText>() ? o->getComponent<UIText>()->text : "<none>";
    };
    EXPECT_EQ(text("Title"), "TOP 10 · Frozen Slope");
    EXPECT_NE(text("Rows/Row0/Top").find("Family Hatch"), std::string::npos)
        << text("Rows/Row0/Top");
}

} // namespace
} // namespace wr

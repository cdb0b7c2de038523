// The start scene's replays list names each run's level and vehicle as the map selection and
// the shop do, not by the keys the replay file stores.
#include "app/App.h"
#include "platform/ui/UIText.h"
#include "replay/ContentVersion.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(ReplayListNames, ARowShowsTheMapAndTheVehicleByTheirNames) {
    test::TempDir dir;
    auto data = dir.path() / "data";
    std::filesystem::create_directories(data / ReplayLibrary::kFolder);
    Replay r;
    r.gameVersion = WR_VERSION;
    r.contentVersion = ContentVersion::current();
    r.level = "LV3";
    r.vehicle = "MotorBike";
    r.date = "2026-12-24 18:00:11";
    r.frameTimes = {1.0 / 60};
    r.result = {420, 10, 0.5f, 1};
    std::string error;
    ASSERT_TRUE(ReplayFile::save(
        r, data / ReplayLibrary::kFolder / (std::string("LV3-1") + ReplayFile::kExtension), error))
        << error;

    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "MainGamePlay";
    o.dataDir = data.string();
    o.inputScript = dir.write("open.txt", "0.5 click Canvas/ReplaysButton\n").string();
    GameSession session(o);
    ASSERT_TRUE(session.start());
    for (int i = 0; i < 600 && session.engine().time().time < 1.0; ++i)
        session.engine().frame();
    GameObject* label = session.engine().find("Canvas/Replays/List/Card/Rows/Row0/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<UIText>()->text,
              "Frozen Slope  ·  420 pts  ·  Dirt Bike  ·  2026-12-24 18:00");
}

} // namespace
} // namespace wr

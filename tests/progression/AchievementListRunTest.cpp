// The achievement list of the start menu, as a player meets it: the trophy button shows its
// star while a reward waits, the list opens, and collecting pays the gold once.
#include "app/App.h"
#include "economy/SettingsKeys.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr const char* kEntry = "Canvas/AchievementPanel/Card/List/Content/airtime_1";

TEST(AchievementListRun, TheTrophyStarShowsAndARewardIsCollectedOnce) {
    test::TempDir dir;
    LaunchOptions o;
    o.scene = "MainGamePlay";
    o.mute = true;
    o.ads = "none";
    o.dataDir = (dir.path() / "data").string();
    {
        GameSession before(o);
        Keys::AirTimeReach.set(7.5f); // one run in the air for 7.5 s
        SettingsStore::current().save();
    }
    o.inputScript = dir.write("collect.txt", std::string("0.5 click Canvas/TrophyButton\n") +
                                                 "1.0 click " + kEntry + "/BtnCollect\n" +
                                                 "1.5 click " + kEntry + "/BtnCollect\n")
                        .string();
    GameSession session(o);
    ASSERT_TRUE(session.start());
    session.run(20, false);
    GameObject* star = session.engine().find("Canvas/TrophyButton/Star");
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->activeSelf()) << "the record passed the 7 s target";
    session.run(100, false);
    auto r = session.report();
    EXPECT_EQ(r["gold_after"].get<int>() - r["gold_before"].get<int>(), 2000);
    EXPECT_EQ(r["achievements"]["collected"], nlohmann::json::array({"airtime_1"}));
    EXPECT_FALSE(star->activeSelf());
}

} // namespace
} // namespace wr

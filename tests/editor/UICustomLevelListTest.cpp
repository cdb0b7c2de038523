// The map selection's CUSTOM LEVELS tab through the game's loop: clicked open, it lists the
// level files of levels/ with their best scores (a refused file says why), and PLAY opens the
// level through the loading scene as a level of its own.
#include "app/App.h"
#include "economy/SettingsKeys.h"
#include "editor/LevelFile.h"
#include "editor/LevelPalette.h"
#include "editor/LevelScene.h"
#include "platform/ui/UIText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

std::string textAt(GameSession& s, const std::string& path) {
    GameObject* o = s.engine().find(path);
    return o && o->getComponent<UIText>() ? o->getComponent<UIText>()->text
                                          : "<missing " + path + ">";
}

TEST(UICustomLevelList, TheTabListsTheLevelFilesAndPlaysOne) {
    test::TempDir dir;
    auto data = dir.path() / "data";
    LevelDocument doc = newLevelDocument();
    doc.record.name = "Sunday Drive";
    std::string error;
    ASSERT_TRUE(writeLevelFile(levelsFolder(data) / "a-drive.json", doc, "test", error)) << error;
    dir.write("data/levels/b-broken.json", R"({"format": 7})");

    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "SelectMap";
    o.dataDir = data.string();
    o.inputScript =
        dir.write("open.txt", "0.5 click Canvas/CustomLevelsButton\n"
                              "1.0 click Canvas/CustomLevels/List/Card/Rows/Row0/Play\n")
            .string();
    GameSession session(o);
    ASSERT_TRUE(session.start());
    for (int i = 0; i < 600 && session.engine().time().time < 0.9; ++i)
        session.engine().frame();
    const std::string rows = "Canvas/CustomLevels/List/Card/Rows/";
    EXPECT_EQ(textAt(session, rows + "Row0/Label"), "Sunday Drive");
    EXPECT_EQ(textAt(session, rows + "Row0/Note"), "BEST 0");
    EXPECT_EQ(textAt(session, rows + "Row1/Label"), "b-broken.json");
    EXPECT_NE(textAt(session, rows + "Row1/Note").find("format: 7 is newer"), std::string::npos)
        << textAt(session, rows + "Row1/Note");

    for (int i = 0; i < 600 && !isCustomLevelScene(session.engine().activeScene().name()); ++i)
        session.engine().frame();
    EXPECT_TRUE(isCustomLevelScene(session.engine().activeScene().name()))
        << session.engine().activeScene().name();
    EXPECT_NE(session.engine().find("Custom Level"), nullptr);
}

} // namespace
} // namespace wr

// The map selection: maps in ID order, the videos-needed note, the buttons of a free, locked
// and just bought map, and one trial video per trial click.
#include "economy/LoadFromResources.h"
#include "platform/input/Input.h"
#include "race/RaceStatsManager.h"
#include "ui/GUIManager.h"
#include "ui/MenuFixture.h"
#include "ui/maps/MapRules.h"
#include "ui/maps/UIBGBuyMap.h"
#include "ui/maps/UIBtnSelectMap.h"
#include "ui/maps/UINote.h"
#include "ui/maps/UISelectMapController.h"

#include <algorithm>

namespace wr {
namespace {

class MapSelectionTest : public test::MenuFixture {};

// The scene opens with no gold, so a map's price is also the amount missing, and videosFor and
// showFor can be checked against the same row.
TEST_F(MapSelectionTest, TheNoteCountsVideosOf500AndShowsOnlyUpToTen) {
    open("SelectMap", 0);
    GameObject& host = engine().createObject("NoteHost");
    GameObject& note = engine().createObject("Note", &host);
    auto& n = host.addComponent<UINote>();
    // The component sits on the host and the note it hides is a child, so switching the note off
    // leaves the host and its component active.
    n.Note.reset(&note);
    n.textnumber.reset(&note.addComponent<UIText>());
    struct Case {
        int32_t missing;
        int32_t videos;
        // Videos are rounded up, so 500 missing needs one, 501 already needs two, and 5000 needs
        // ten, the last count that is shown. 5001 needs eleven, which hides the note.
        bool shown;
    } cases[] = {{500, 1, true}, {501, 2, true}, {5000, 10, true}, {5001, 11, false}};
    for (auto& c : cases) {
        EXPECT_EQ(maps::videosFor(c.missing), c.videos) << c.missing;
        MapsInfoScriptObjectAble map;
        map.Prices = c.missing;
        n.showFor(map);
        EXPECT_EQ(note.activeSelf(), c.shown) << "missing " << c.missing;
        // The number is written even when the note stays hidden, so the 5001 row still expects
        // "11".
        EXPECT_EQ(n.textnumber->text, std::to_string(c.videos));
    }
    // Balance and price are equal here, so nothing is missing. An exact match must count as
    // affordable.
    Economy::instance()->setMoney(800);
    MapsInfoScriptObjectAble affordable;
    affordable.Prices = 800;
    n.showFor(affordable);
    EXPECT_FALSE(note.activeSelf()) << "hidden once the balance covers the price";
}

TEST_F(MapSelectionTest, MapsComeInIdOrderWhateverTheCatalogueOrderAndShowIdPlusOne) {
    open("SelectMap");
    auto& all = LoadFromResources::instance()->AllMaps;
    // AllMaps is a reference into the shared catalogue, so this reverses it for everybody. The
    // controller must build its buttons in the one frame before the order is put back below, and
    // the order is put back before the first ASSERT, which would leave the test early and skip it.
    std::reverse(all.begin(), all.end());
    GameObject& grid = engine().createObject("Grid");
    auto& controller = grid.addComponent<UISelectMapController>();
    controller.PrefSelect.path = "UI/MapButton";
    engine().runFrames(1);
    std::reverse(all.begin(), all.end());
    ASSERT_EQ(controller.ListPref.size(), all.size());
    for (size_t i = 0; i < controller.ListPref.size(); ++i) {
        UIBtnSelectMap& b = *controller.ListPref[i];
        if (i > 0) {
            // Strictly less, so two buttons for the same ID would fail as well as two in the wrong
            // order.
            EXPECT_LT(controller.ListPref[i - 1]->MapInfo->ID, b.MapInfo->ID);
        }
        EXPECT_EQ(b.UINumberName->text, std::to_string(b.MapInfo->ID + 1));
        EXPECT_EQ(b.UIMapName->text, b.MapInfo->MapName);
    }
}

TEST_F(MapSelectionTest, AFreeMapOffersPlayAndABoughtOneSwitchesToPlayAtOnce) {
    open("SelectMap", 5000);
    ASSERT_TRUE(click("Canvas/Maps/Map0"));
    EXPECT_TRUE(shown("Canvas/Details/Buttons/Play"));
    EXPECT_FALSE(shown("Canvas/Details/Buttons/Unlock"));
    EXPECT_FALSE(shown("Canvas/Details/Buttons/FreeTrial"));
    ASSERT_TRUE(click("Canvas/Maps/Map1"));
    EXPECT_FALSE(shown("Canvas/Details/Buttons/Play"));
    EXPECT_TRUE(shown("Canvas/Details/Buttons/Unlock"));
    EXPECT_TRUE(shown("Canvas/Details/Buttons/FreeTrial"));
    EXPECT_EQ(component<UIText>("Canvas/Details/Level/Number").text, "2");
    ASSERT_TRUE(click("Canvas/Details/Buttons/Unlock"));
    // The dialog needs a moment to open after the click.
    runSeconds(0.3);
    ASSERT_TRUE(shown("Canvas/BGBuyMap"));
    const MapsInfoScriptObjectAble* map = component<UIBtnSelectMap>("Canvas/Maps/Map1").MapInfo;
    // The handler is called directly and no frame runs after it, so the checks below see only what
    // the purchase itself changed. A button that waited for its next update to refresh would fail
    // them.
    component<UIBGBuyMap>("Canvas/BGBuyMap").BtnOk_Click();
    EXPECT_TRUE(map->IsBuyed());
    EXPECT_EQ(gold(), 5000 - map->Prices);
    EXPECT_TRUE(object("Canvas/Details/Buttons/Play").activeSelf()) << "in the same frame";
    EXPECT_FALSE(object("Canvas/Details/Buttons/Unlock").activeSelf());
}

TEST_F(MapSelectionTest, ShortOfGoldShowsTheNotEnoughPanelWithTheVideosNeeded) {
    open("SelectMap", 0);
    ASSERT_TRUE(click("Canvas/Maps/Map2")); // 2000 gold
    ASSERT_TRUE(click("Canvas/Details/Buttons/Unlock"));
    runSeconds(0.3);
    EXPECT_EQ(played("no_money"), 1);
    EXPECT_TRUE(shown("Canvas/BGNotEnough"));
    EXPECT_TRUE(shown("Canvas/BGNotEnough/Card/Note"));
    // With no gold the whole 2000 is missing, and 2000 / 500 gives 4 videos.
    EXPECT_EQ(component<UIText>("Canvas/BGNotEnough/Card/Note/Number").text, "4");
    EXPECT_FALSE(shown("Canvas/BGBuyMap"));
}

TEST_F(MapSelectionTest, SeveralSelectionsThenOneTrialClickAskOneVideo) {
    open("SelectMap", 0);
    // Map3 is chosen twice on purpose. If each selection added its own listener to the trial
    // button, the single click below would ask for several videos.
    for (const char* m : {"Canvas/Maps/Map3", "Canvas/Maps/Map4", "Canvas/Maps/Map3"})
        ASSERT_TRUE(click(m));
    // The log is emptied after the selections, so only lines written from the trial click on are
    // counted.
    LogCapture::clear();
    ASSERT_TRUE(click("Canvas/Details/Buttons/FreeTrial"));
    runSeconds(0.5);
    long videos =
        std::count_if(LogCapture::lines().begin(), LogCapture::lines().end(), [](auto& l) {
            return l.text.find("advert stand-in: rewarded video") != std::string::npos;
        });
    EXPECT_EQ(videos, 1);
}

TEST_F(MapSelectionTest, NextLeadsToTheNextOpenMapElseToTheMapSelection) {
    for (bool bought : {true, false}) {
        open("LV0");
        // LV0 leads on to the map with ID 1, so its bought flag alone decides where Next goes. It
        // is set explicitly in both passes, so the second does not inherit the first one's
        // purchase.
        for (auto* m : LoadFromResources::instance()->GetAllMaps())
            if (m->ID == 1) m->setIsBuyed(bought);
        // The end-of-run screen is opened directly with the current stats, which spares the test
        // from driving a whole run.
        GUIManager::Instance->ShowRaceStats(RaceStatsManager::Instance()->currentRaceStats);
        runSeconds(0.5);
        ASSERT_TRUE(click("Canvas/RaceFinish/Card/Buttons/Next"));
        const char* expected = bought ? "LV1" : "SelectMap";
        // The scene change takes some frames, so this waits up to 60 and stops as soon as the
        // expected scene is active. If another scene opens, the loop runs out and the check below
        // reports its name.
        for (int i = 0; i < 60 && engine().activeScene().name() != expected; ++i)
            engine().runFrames(1);
        EXPECT_EQ(engine().activeScene().name(), expected) << (bought ? "open" : "locked");
    }
}

TEST_F(MapSelectionTest, EscapeClosesTheOpenDialogFirstThenLeavesTheMapSelection) {
    open("SelectMap", 5000);
    ASSERT_TRUE(click("Canvas/Maps/Map1"));
    ASSERT_TRUE(click("Canvas/Details/Buttons/Unlock"));
    runSeconds(0.3);
    ASSERT_TRUE(shown("Canvas/BGBuyMap"));
    auto escape = [&] {
        Input::keyEvent("Escape", true);
        engine().runFrames(1);
        Input::keyEvent("Escape", false);
        // Long enough for a dialog to close or a scene to change before the caller looks.
        runSeconds(0.4);
    };
    escape();
    EXPECT_FALSE(shown("Canvas/BGBuyMap"));
    EXPECT_EQ(engine().activeScene().name(), "SelectMap");
    EXPECT_EQ(gold(), 5000) << "backing out buys nothing";
    escape();
    EXPECT_NE(engine().activeScene().name(), "SelectMap");
}

} // namespace
} // namespace wr

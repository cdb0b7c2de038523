// The replays list's SHOW filter: every replay, one daily challenge day's, or one level's, in
// that order, through the start scene as a player clicks it.
#include "app/App.h"
#include "platform/ui/UIText.h"
#include "replay/ContentVersion.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLibrary.h"
#include "replay/UIReplayList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// Tests the replay filter at two levels: first the static functions of UIReplayList on entries
// made in memory, then the same entries saved as files and shown by a headless session whose input
// script clicks the filter button. A filter is a plain string: empty for everything, "challenge:"
// with a day, or "level:" with a level key. filtersOf() derives the choices from the entries,
// passes() applies one and filterLabel() words it for the button.
Replay run(const char* level, const char* challenge, const char* date, int score) {
    Replay r;
    r.gameVersion = WR_VERSION;
    r.contentVersion = ContentVersion::current();
    r.level = level;
    r.challenge = challenge;
    r.vehicle = "MotorBike";
    r.date = date;
    r.frameTimes = {1.0 / 60};
    r.result = {score, 10, 0.5f, 1};
    return r;
}

// LV3 has both a challenge run and an ordinary one, so its level filter must let both through. The
// last entry has no replay, as for a file that cannot be read.
std::vector<ReplayEntry> sampleEntries() {
    return {{"a", run("LV12", "", "2027-01-01 10:00:00", 1), ""},
            {"b", run("LV3", "2027-01-02", "2027-01-02 10:00:00", 2), ""},
            {"c", run("LV3", "", "2027-01-02 11:00:00", 3), ""},
            {"d", run("LV5", "2027-01-03", "2027-01-03 10:00:00", 4), ""},
            {"broken", std::nullopt, "damaged"}};
}

TEST(ReplayListFilter, OffersEveryChallengeDayAndLevelOfTheReplays) {
    // Days come newest first and levels by number: LV12 follows LV5, though as text it would come
    // before LV3.
    EXPECT_EQ(UIReplayList::filtersOf(sampleEntries()),
              (std::vector<std::string>{"", "challenge:2027-01-03", "challenge:2027-01-02",
                                        "level:LV3", "level:LV5", "level:LV12"}));
    struct Case {
        const char* filter;
        // File names are joined in list order, so "bc" means that b and c passed. The broken entry
        // has no level or day to match and passes the empty filter alone.
        const char* shown; // the entries' files that pass
    } cases[] = {{"", "abcdbroken"},  {"challenge:2027-01-02", "b"}, {"challenge:2027-01-03", "d"},
                 {"level:LV3", "bc"}, {"level:LV12", "a"},           {"level:LV9", ""}};
    for (const Case& c : cases) {
        std::string shown;
        for (const ReplayEntry& e : sampleEntries())
            if (UIReplayList::passes(e, c.filter)) shown += e.file;
        EXPECT_EQ(shown, c.shown) << c.filter;
    }
    EXPECT_EQ(UIReplayList::filterLabel(""), "SHOW: ALL");
    EXPECT_EQ(UIReplayList::filterLabel("challenge:2027-01-02"), "SHOW: DAILY 2027-01-02");
}

TEST(ReplayListFilter, ShowStepsThroughTheFiltersInTheList) {
    test::TempDir dir;
    auto data = dir.path() / "data";
    auto folder = data / ReplayLibrary::kFolder;
    std::filesystem::create_directories(folder);
    std::string error;
    for (const ReplayEntry& e : sampleEntries()) {
        // The broken entry has nothing to save, so four files are written and Row3 is the last row
        // filled.
        if (!e.replay) continue;
        ASSERT_TRUE(ReplayFile::save(*e.replay, folder / (e.file + ReplayFile::kExtension), error))
            << error;
    }
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "MainGamePlay";
    o.dataDir = data.string();
    std::string clicks = "0.5 click Canvas/ReplaysButton\n";
    // The clicks fall at 1.0, 1.5 and 2.0 seconds, and the checks below at 0.75, 1.75 and 2.25 sit
    // between them.
    for (int i = 1; i <= 3; ++i) // to the second challenge day, then the first level
        clicks += std::to_string(0.5 + i * 0.5) + " click Canvas/Replays/List/Card/Filter\n";
    o.inputScript = dir.write("open.txt", clicks).string();
    GameSession session(o);
    ASSERT_TRUE(session.start());
    // A missing or inactive object gives an empty text, so comparing with "" checks that a row is
    // not shown.
    auto text = [&](const std::string& path) {
        GameObject* g = session.engine().find("Canvas/Replays/List/" + path);
        return g && g->activeInHierarchy() ? g->getComponent<UIText>()->text : std::string();
    };
    // The frame count is capped, so a game clock that stands still fails the checks instead of
    // hanging the test.
    auto runTo = [&](double seconds) {
        for (int i = 0; i < 2000 && session.engine().time().time < seconds; ++i)
            session.engine().frame();
    };
    runTo(0.75);
    EXPECT_EQ(text("Card/Filter/Text"), "SHOW: ALL");
    EXPECT_NE(text("Card/Rows/Row3/Label"), "") << "four replays";
    runTo(1.75);
    EXPECT_EQ(text("Card/Filter/Text"), "SHOW: DAILY 2027-01-02");
    // This is entry b. The day already stands in front, so the end of the row gives just the time.
    EXPECT_EQ(text("Card/Rows/Row0/Label"),
              "DAILY 2027-01-02  ·  Frozen Slope  ·  2 pts  ·  Dirt Bike  ·  10:00");
    EXPECT_EQ(text("Card/Rows/Row1/Label"), "") << "only that day's";
    runTo(2.25);
    EXPECT_EQ(text("Card/Filter/Text"), "SHOW: Frozen Slope");
    EXPECT_NE(text("Card/Rows/Row1/Label"), "");
    EXPECT_EQ(text("Card/Rows/Row2/Label"), "") << "the level's two runs";
}

} // namespace
} // namespace wr

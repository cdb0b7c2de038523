// The highscore table keeps each level's ten best runs in order across restarts, with their
// replays; runs pushed out lose their replay unless the player named it; saved replays can be
// renamed and deleted. Rows that cannot be read are kept aside and never stop a run.
#include "replay/ReplayLibrary.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/SettingsStore.h"
#include "replay/ReplayFile.h"
#include "support/StoreRows.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// Exercises the highscore library directly, without a game session. run() builds small made-up
// replays, runRecorded() ranks them in a temporary folder, and the tests then compare the ranked
// rows, the replay files and the SQL table. A second library opened on the same folder stands for
// a restart, and tidyUp() is called by hand where leftovers have to be dealt with. The last test
// queues the library's writes in a store of its own, so that ranking a run can be told apart from
// writing it. run() derives vehicle, date, distance and fractures from n, so a row can be traced
// back to its run.
Replay run(const std::string& level, int32_t score, int n) {
    Replay r;
    r.gameVersion = WR_VERSION;
    r.level = level;
    r.vehicle = "Car_" + std::to_string(n);
    r.date = "2026-12-24 18:00:" + std::to_string(10 + n);
    r.frameTimes = {1.0 / 60};
    r.result = {score, 10.0f * static_cast<float>(n), 0.5f, n};
    return r;
}

TEST(ReplayLibrary, KeepsTheTenBestOfEachLevelInOrderAcrossRestarts) {
    test::TempDir dir;
    // Thirteen scores for ten places: the two 20s, at indexes 1 and 3, compete for the tenth
    // place, and 10 and 5 fall out.
    const int scores[] = {50, 20, 90, 20, 70, 10, 100, 30, 60, 80, 40, 5, 95};
    {
        ReplayLibrary lib(dir.path());
        for (int i = 0; i < static_cast<int>(std::size(scores)); ++i)
            lib.runRecorded(run("LV2", scores[i], i));
        // lastRank() speaks of the latest run, so it is read before the LV7 run is recorded.
        EXPECT_EQ(lib.lastRank(), 2) << "95 is second after 100";
        lib.runRecorded(run("LV7", 1, 99));
    }
    // The first library went out of scope above, so these rows come from the disk and not from its
    // memory.
    ReplayLibrary lib(dir.path()); // a new start of the game
    auto rows = lib.highscores("LV2");
    ASSERT_EQ(rows.size(), 10u);
    const int best[] = {100, 95, 90, 80, 70, 60, 50, 40, 30, 20};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].result.score, best[i]);
        EXPECT_FALSE(rows[i].replayFile.empty()) << "each row opens its replay";
    }
    // The vehicle tells the tied runs apart: the 20 at index 1 drove Car_1, the one at index 3
    // Car_3.
    EXPECT_EQ(rows[9].vehicle, "Car_1") << "of two equal scores the earlier run stays";
    // The 100 is at index 6, so run() gave it 6 fractures, a distance of 10 * 6 = 60 and the
    // seconds 10 + 6 = 16.
    EXPECT_EQ(rows[0].result.fractures, 6);
    EXPECT_EQ(rows[0].result.distance, 60.0f);
    EXPECT_EQ(rows[0].date, "2026-12-24 18:00:16");
    EXPECT_EQ(lib.highscores("LV7").size(), 1u) << "each level has its own table";

    ReplayLoad best0 = ReplayFile::load(lib.bestReplay("LV2"));
    ASSERT_TRUE(best0.replay) << best0.error;
    EXPECT_EQ(best0.replay->result.score, 100) << "the best run of each level is kept";
    // Fourteen runs were recorded; ten of LV2 and the one of LV7 still have their files.
    EXPECT_EQ(lib.list().size(), 11u) << "runs pushed out of the top ten lose their replay";
}

TEST(ReplayLibrary, SavesRenamesAndDeletesReplaysInsideItsFolderOnly) {
    test::TempDir dir;
    ReplayLibrary lib(dir.path());
    EXPECT_EQ(lib.saveLastRun(), "") << "nothing recorded yet";
    lib.runRecorded(run("LV0", 3, 1));
    // Saving adds a second file under a "saved-" name; the replay that belongs to the highscore
    // row stays where it is, as the count at the end of the test shows.
    std::string saved = lib.saveLastRun();
    ASSERT_NE(saved, "");
    EXPECT_EQ(saved.rfind("saved-LV0-", 0), 0u) << saved;
    EXPECT_TRUE(lib.rename(saved, "my-best-crash"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "replays" / "my-best-crash.wrreplay"));
    // The names cover a step to the parent folder, an absolute path, no name, a leading dot and a
    // subfolder. A refused rename leaves my-best-crash.wrreplay in place, which the removal below
    // relies on.
    for (const char* bad : {"../escape", "/etc/passwd", "", ".hidden", "a/b"})
        EXPECT_FALSE(lib.rename("my-best-crash.wrreplay", bad)) << bad;
    EXPECT_FALSE(lib.remove("../settings.sqlite"));
    EXPECT_TRUE(lib.remove("my-best-crash.wrreplay"));
    // What is left is the run's own highscore replay, which neither the rename nor the removal
    // touched.
    EXPECT_EQ(lib.list().size(), 1u);
}

TEST(ReplayLibrary, ARenamedHighscoreReplayStaysWithItsRowAndOutlivesIt) {
    test::TempDir dir;
    ReplayLibrary lib(dir.path());
    lib.runRecorded(run("LV3", 10, 1));
    // The rename has to change the file and the name stored in the row together, or the row would
    // point at a file that is gone.
    ASSERT_TRUE(lib.rename(lib.highscores("LV3")[0].replayFile, "first-jump"));
    EXPECT_EQ(lib.highscores("LV3")[0].replayFile, "first-jump.wrreplay")
        << "the row still opens its replay";
    // These ten runs score 12 to 21, all above the renamed run's 10, so the last of them leaves it
    // in eleventh place.
    for (int n = 2; n <= 11; ++n)
        lib.runRecorded(run("LV3", 10 + n, n)); // pushes the renamed run out of the top ten
    EXPECT_EQ(lib.highscores("LV3").back().result.score, 12);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "replays" / "first-jump.wrreplay"))
        << "a replay the player named is the player's own";
    // Ten ranked replays and the renamed one, which no longer has a row.
    EXPECT_EQ(lib.list().size(), 11u);
}

TEST(ReplayLibrary, UnreadableRowsAreKeptAsideAndTheNextRunRanksWithoutThem) {
    test::TempDir dir;
    auto file = dir.path() / "settings.sqlite3";
    { ReplayLibrary(dir.path()).runRecorded(run("LV2", 100, 1)); }
    // Each row fails in its own way: a member of the wrong type, text that is not JSON, a score
    // that is text, an array in place of an object, and a blob in place of text. The numeric
    // scores run from 300 to 900, so a single one let through would push the good run, with 100,
    // off the first place.
    test::rawSql(file, R"(INSERT INTO highscores(grp, score, fields) VALUES
        ('LV2', 900, '{"score":"x"}'), ('LV2', 800, '{"replay":5}'), ('LV2', 700, '{"date":7}'),
        ('LV2', 600, '{"distance":"far"}'), ('LV2', 500, 'not json'), ('LV2', 'high', '{}'),
        ('LV2', 400, '[1]'), ('LV2', 300, X'7B7D'))");
    ReplayLibrary lib(dir.path());
    // Reading has to cope with the bad rows by itself, since tidyUp() has not been called yet.
    EXPECT_EQ(lib.highscores("LV2").size(), 1u) << "unreadable rows are passed over";
    lib.tidyUp();
    auto rows = lib.highscores("LV2");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].result.score, 100);
    // The bad rows are moved, not copied: the good row alone stays in the table.
    EXPECT_EQ(test::sqlRows(file, "SELECT count(*) FROM highscores"),
              std::vector<std::string>{"1"});
    // Each line joins the stored fields and the reason with a space, in the order of insertion.
    // The two that begin with {} are the row with the text score and the blob.
    EXPECT_EQ(test::sqlRows(file, "SELECT fields || ' ' || why FROM highscores_kept ORDER BY id"),
              (std::vector<std::string>{
                  R"({"score":"x"} "score" is string, not a 32-bit whole number)",
                  R"({"replay":5} "replay" is number, not a string)",
                  R"({"date":7} "date" is number, not a string)",
                  R"({"distance":"far"} "distance" is string, not a finite 32-bit number)",
                  "not json the fields are not JSON text",
                  "{} the score is not a number",
                  "[1] the fields are array, not an object",
                  "{} the fields are not JSON text",
              }))
        << "kept byte for byte with the reason";
    // The kept rows had scores up to 900, so rank 1 for a 200 shows that none of them is counted
    // any more.
    EXPECT_EQ(lib.runRecorded(run("LV2", 200, 2)), 1) << "the kept rows no longer rank";
    EXPECT_EQ(lib.highscores("LV2").size(), 2u);
}

TEST(ReplayLibrary, TidyingUpRanksHighscoreReplaysWithoutARowAndRemovesPartFiles) {
    test::TempDir dir;
    auto folder = dir.path() / "replays";
    {
        ReplayLibrary lib(dir.path());
        // Scores 100 to 109 fill the table, so a replay without a row must beat 100 to get in.
        for (int n = 0; n < 10; ++n)
            lib.runRecorded(run("LV4", 100 + n, n));
    }
    // What kills between saving a replay and writing its row leave, beside the player's own.
    std::string error;
    // Writes the file through ReplayFile and not through the library, so no highscore row comes
    // into being for it.
    auto saveAs = [&](const Replay& r, const std::string& name) {
        ASSERT_TRUE(ReplayFile::save(r, folder / name, error)) << error;
    };
    saveAs(run("LV4", 500, 31), "LV4-20261224-180041.wrreplay");       // would rank first
    saveAs(run("LV4", 1, 32), "LV4-20261224-180042-2.wrreplay");       // would not enter
    saveAs(run("LV4", 900, 33), "saved-LV4-20261224-180043.wrreplay"); // saved by the player
    saveAs(run("LV4", 900, 34), "my-crash.wrreplay");                  // named by the player
    // Its name has the form of a highscore replay, but its content cannot be read, so there is no
    // score to rank it by. It is left in place, not removed.
    dir.write("replays/LV4-20261224-180045.wrreplay", "damaged");
    dir.write("replays/LV4-20261224-180046.wrreplay.part", "half a replay");
    dir.write("clips/LV4-20261224-180046.webp.part", "half a clip");

    ReplayLibrary lib(dir.path());
    lib.tidyUp();
    auto rows = lib.highscores("LV4");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].result.score, 500);
    EXPECT_EQ(rows[0].replayFile, "LV4-20261224-180041.wrreplay") << "its row is back";
    // Ranking the 500 pushes a row out, and removing that row's replay must not take the file of a
    // row that stays.
    for (const Highscore& h : rows)
        EXPECT_FALSE(h.replayFile.empty()) << "no listed replay is removed: " << h.rank;
    EXPECT_FALSE(std::filesystem::exists(folder / "LV4-20261224-180042-2.wrreplay"))
        << "outside the top ten, as the run would have left it";
    for (const char* kept : {"saved-LV4-20261224-180043.wrreplay", "my-crash.wrreplay",
                             "LV4-20261224-180045.wrreplay"})
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
    EXPECT_FALSE(std::filesystem::exists(folder / "LV4-20261224-180046.wrreplay.part"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "clips/LV4-20261224-180046.webp.part"));
    // Fifteen replays were in the folder. The one scoring 1 goes, and so does the one scoring 100,
    // pushed out by the 500, which leaves 13.
    EXPECT_EQ(lib.list().size(), 13u) << "ten ranked, two the player's, one unreadable";
}

TEST(ReplayLibrary, AChallengeRunRanksInItsDaysOwnTableUnderANameWithTheDay) {
    test::TempDir dir;
    // The challenge day alone sends a run to the day's table; the level stays LV4, as for the
    // ordinary run.
    auto daily = [](int32_t score, int n) {
        Replay r = run("LV4", score, n);
        r.challenge = "2027-01-03";
        return r;
    };
    {
        ReplayLibrary lib(dir.path());
        lib.runRecorded(run("LV4", 10, 1));
        // The 5 would be second behind the ordinary run's 10 if both were ranked in one table.
        EXPECT_EQ(lib.runRecorded(daily(5, 2)), 1) << "first in the day's table";
    }
    // A challenge replay a kill left without its row is ranked again in the day's table.
    std::string error;
    ASSERT_TRUE(ReplayFile::save(
        daily(50, 3), dir.path() / "replays/daily-2027-01-03-LV4-20261224-180013.wrreplay", error))
        << error;
    ReplayLibrary lib(dir.path());
    lib.tidyUp();
    EXPECT_EQ(ReplayLibrary::tableOf(daily(1, 0)), "daily-2027-01-03");
    auto day = lib.highscores("daily-2027-01-03");
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].result.score, 50);
    // The file name joins the table, the level and the run's date: n = 2 gives the seconds 10 + 2
    // = 12, hence 180012.
    EXPECT_EQ(day[1].replayFile, "daily-2027-01-03-LV4-20261224-180012.wrreplay");
    auto level = lib.highscores("LV4");
    ASSERT_EQ(level.size(), 1u) << "the level's own table holds only its ordinary run";
    EXPECT_EQ(level[0].result.score, 10);
}

} // namespace
} // namespace wr

namespace wr {
namespace {

/// A store whose writes to its folder wait until the test runs them, as a writer thread's do.
class DeferringStore final : public SettingsStore {
  public:
    DeferringStore() : SettingsStore(true) {}
    // Holds the task back instead of running it, so a test can look at the state between ranking
    // and writing.
    void runWhereSavesGo(std::function<void()> task) override { tasks.push_back(std::move(task)); }
    void runTasks() {
        // The list is swapped for an empty one before the loop. A task that queues another then
        // cannot disturb the iteration, and the new one waits for the next call.
        for (auto& t : std::exchange(tasks, {}))
            t();
    }
    std::vector<std::function<void()>> tasks;

  protected:
    bool write(const std::vector<Change>&) override { return true; }
};

// Counts the rows in the database file itself, because the library's own list already includes
// runs that are not written yet.
size_t storedRows(const std::filesystem::path& dataDir) {
    return test::sqlRows(settingsFileIn(dataDir), "SELECT id FROM highscores").size();
}

TEST(ReplayLibrary, ARunIsRankedAtOnceAndWrittenWhereTheSettingsSavesGo) {
    test::TempDir dir;
    // Declared before the library, so it is destroyed after it.
    DeferringStore store;
    ReplayLibrary lib(dir.path());
    for (int n = 1; n <= 10; ++n)
        lib.runRecorded(run("LV2", 10 * n, n));
    // Writes the first ten runs, so that the table on disk is full before the run that is looked
    // at.
    store.runTasks();
    ASSERT_EQ(storedRows(dir.path()), 10u);
    // A run between the fourth and the fifth: ranked and listed before its row is written.
    EXPECT_EQ(lib.runRecorded(run("LV2", 65, 11)), 5);
    // 100, 90, 80 and 70 are above 65, which makes it fifth.
    EXPECT_EQ(lib.lastRank(), 5);
    EXPECT_EQ(store.tasks.size(), 1u);
    EXPECT_EQ(storedRows(dir.path()), 10u) << "nothing is written on the frame thread";
    std::vector<Highscore> listed = lib.highscores("LV2");
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed[4].result.score, 65);
    EXPECT_EQ(listed[4].rank, 5);
    // The 10 has left the list although its row is still on disk.
    EXPECT_EQ(listed.back().result.score, 20) << "the lowest is out of the list already";
    // Renamed before it is written, the row is written with its new name.
    ASSERT_TRUE(lib.rename(listed[4].replayFile, "close-one"));
    // The lowest listed score is 20, so a 5 gets no place, which the library reports as rank 0.
    EXPECT_EQ(lib.runRecorded(run("LV2", 5, 12)), 0) << "below the ten best";
    store.runTasks();
    listed = lib.highscores("LV2");
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed[4].replayFile, "close-one.wrreplay");
    EXPECT_EQ(storedRows(dir.path()), 10u);
    // Twelve runs were recorded; the files of the 10 and the 5 are gone.
    EXPECT_EQ(lib.list().size(), 10u) << "the replays pushed out are removed once written";
    // A separate library reads the disk, so the new name must have reached the database and not
    // just the first library's memory.
    ReplayLibrary again(dir.path()); // what a new start reads
    EXPECT_EQ(again.highscores("LV2")[4].replayFile, "close-one.wrreplay");
    EXPECT_EQ(again.highscores("LV2")[4].result.score, 65);
}

} // namespace
} // namespace wr

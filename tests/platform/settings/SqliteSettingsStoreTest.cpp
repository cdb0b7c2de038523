/*
 * Tests the SQLite settings store on real files: values across reopening, damaged or foreign
 * files, and saves the system refuses. The usual course is to write through one store, close it,
 * alter the file with raw SQL or file operations, then open another store on the same path and see
 * what it makes of it. LogCapture and RunProblems are shared by the whole process, so tests that
 * count messages clear them first. Lowered limits and dropped rights could not be taken back, so
 * those tests work in a forked child that answers with its exit status.
 */
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/RunProblems.h"
#include "support/StoreRows.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace wr {
namespace {

using test::rawSql;
using test::TempDir;

// Binary mode and buffer iterators keep every byte, whitespace included, so two results can be
// compared exactly. A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SqliteSettingsStore, ValuesSurviveReopeningWithTheirTypes) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "saved by the writer thread" : "saved in place");
        TempDir dir;
        // Pasted into SQL text, this key would end the statement and drop the table; it has to
        // come back as an ordinary key.
        const std::string hostileKey = "x'); DROP TABLE settings; --";
        {
            SqliteSettingsStore s(dir / "settings.sqlite3");
            if (background) s.writeInBackground();
            EXPECT_EQ(s.writesInBackground(), background);
            s.setInt("money", 700);
            // The smallest 32-bit value, written as a subtraction because 2147483648 itself does
            // not fit an int.
            s.setInt("negative", -2147483647 - 1);
            s.setFloat("AirTimeReach", 0.1f);
            s.setString("CurrentLevel", "LV3");
            s.setString("unicode", "S\xC3\xBC\xC3\x9F \"quoted\"");
            s.setString(hostileKey, "kept");
            s.setInt("retyped", 5);
            s.setString("retyped", "now text");
            s.setInt("removed", 1);
            ASSERT_TRUE(s.save());
            // Deleted only after a first save, so the second save has to remove a stored row and
            // not just forget a pending change.
            s.deleteKey("removed");
            ASSERT_TRUE(s.save());
            EXPECT_EQ(s.pendingChanges(), 0u);
            EXPECT_TRUE(s.flush());
            // Two save calls give 2 in both modes; with the writer thread the flush above is what
            // makes the number final.
            EXPECT_EQ(s.durableSaves(), 2u);
        }
        SqliteSettingsStore s(dir / "settings.sqlite3");
        EXPECT_EQ(s.getInt("money", 1000), 700);
        EXPECT_EQ(s.getInt("negative", 0), -2147483647 - 1);
        EXPECT_EQ(s.getFloat("AirTimeReach", 0), 0.1f);
        EXPECT_EQ(s.getString("CurrentLevel", "LV0"), "LV3");
        EXPECT_EQ(s.getString("unicode", ""), "S\xC3\xBC\xC3\x9F \"quoted\"");
        EXPECT_EQ(s.getString(hostileKey, ""), "kept");
        EXPECT_EQ(s.getString("retyped", ""), "now text");
        EXPECT_FALSE(s.hasKey("removed"));
        EXPECT_EQ(s.getInt("absent", 42), 42);
    }
}

TEST(SqliteSettingsStore, ReadingAnotherTypeGivesTheDefaultWithOneWarning) {
    TempDir dir;
    SqliteSettingsStore s(dir / "settings.sqlite3");
    s.setFloat("SizeCamera", 15.5f);
    LogCapture::clear();
    // Three reads of the wrong type, two as int and one as string, may log only one warning
    // between them.
    EXPECT_EQ(s.getInt("SizeCamera", 3), 3);
    EXPECT_EQ(s.getInt("SizeCamera", 3), 3);
    EXPECT_EQ(s.getString("SizeCamera", "d"), "d");
    EXPECT_EQ(LogCapture::count("\"SizeCamera\" holds a float"), 1);
    EXPECT_EQ(s.getFloat("SizeCamera", 0), 15.5f);
}

TEST(SqliteSettingsStore, StoredValuesThatDoNotFitTheirTypeReadAsDefaults) {
    TempDir dir;
    auto file = dir / "settings.sqlite3";
    { SqliteSettingsStore(file).setInt("money", 5); }
    // Raw SQL, because the setters cannot produce such rows. 4294967296 is 2 to the power of 32,
    // so cutting it to 32 bits would give 0; the default of -7 tells that apart from a proper
    // refusal.
    rawSql(file, "INSERT INTO settings VALUES('text_as_int', 'int', 'abc');"
                 "INSERT INTO settings VALUES('too_big', 'int', 4294967296);"
                 "INSERT INTO settings VALUES('odd_type', 'bool', 1);");
    LogCapture::clear();
    SqliteSettingsStore s(file);
    EXPECT_EQ(s.getInt("money", 0), 5);
    for (const char* key : {"text_as_int", "too_big", "odd_type"}) {
        EXPECT_EQ(s.getInt(key, -7), -7) << key;
        EXPECT_TRUE(LogCapture::contains(std::string("\"") + key + "\" does not fit")) << key;
    }
    EXPECT_TRUE(s.movedAsideTo().empty());
}

/// True when exactly one problem of this launch was noted and it names `what`.
bool problemNames(const std::string& what) {
    const auto& list = RunProblems::list();
    return list.size() == 1 && list[0].find(what) != std::string::npos;
}

// damage is given a path where nothing exists yet, so each entry creates its broken file itself.
struct Corruption {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
};

void writeManyKeys(const std::filesystem::path& file) {
    SqliteSettingsStore s(file);
    // 400 values of 64 bytes make at least 25,600 bytes, so the file reaches well past offset 4096
    // and still has content when cut in half.
    for (int i = 0; i < 400; ++i)
        s.setString("key" + std::to_string(i), std::string(64, 'v'));
    ASSERT_TRUE(s.save());
}

void overwrite(const std::filesystem::path& file, std::streamoff at, size_t count) {
    // Opening for both reading and writing keeps the existing content; opening for writing alone
    // would empty the file first.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f << std::string(count, '\xFF');
}

const Corruption kCorruptions[] = {
    {"NotADatabase",
     [](const std::filesystem::path& f) { std::ofstream(f) << "this is not a settings file"; }},
    {"DamagedPage",
     [](const std::filesystem::path& f) {
         writeManyKeys(f);
         // Bytes 4096 to 4195 are spoiled while SQLite's header at the start of the file stays
         // intact, so the file still looks like a database.
         overwrite(f, 4096, 100);
     }},
    {"Truncated",
     [](const std::filesystem::path& f) {
         writeManyKeys(f);
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
     }},
    {"ForeignTable",
     [](const std::filesystem::path& f) {
         rawSql(f, "CREATE TABLE settings(name TEXT, value);"
                   "INSERT INTO settings VALUES('money', 5);");
     }},
    {"ForeignDatabase",
     [](const std::filesystem::path& f) { rawSql(f, "CREATE TABLE scores(name TEXT, points);"); }},
    {"ViewNamedSettings",
     [](const std::filesystem::path& f) {
         // The view offers the same three columns as the real table, so column names alone do not
         // give it away.
         rawSql(f, "CREATE TABLE t(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                   "CREATE VIEW settings AS SELECT * FROM t;");
     }},
    {"ExtraNotNullColumn", [](const std::filesystem::path& f) {
         // The row can be read, but an insert that leaves out owner would be refused, so such a
         // table could not take new settings.
         rawSql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value, "
                   "owner TEXT NOT NULL);"
                   "INSERT INTO settings VALUES('money', 'int', 5, 'x');");
     }}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Corruption; without it a failure would print the raw bytes of the parameter.
void PrintTo(const Corruption& c, std::ostream* os) {
    *os << c.name;
}

class BrokenStoreFile : public testing::TestWithParam<Corruption> {};

TEST_P(BrokenStoreFile, IsMovedAsideWithOneClearLineAndTheGameStartsWithDefaults) {
    TempDir dir;
    auto file = dir / "settings.sqlite3";
    GetParam().damage(file);
    // Read after the damage and before the store opens, as the reference for the copy kept aside.
    std::string original = readFile(file);
    LogCapture::clear();
    RunProblems::reset();
    {
        SqliteSettingsStore s(file);
        ASSERT_FALSE(s.movedAsideTo().empty());
        EXPECT_EQ(readFile(s.movedAsideTo()), original); // kept byte for byte, never deleted
        EXPECT_EQ(LogCapture::count("moved to " + s.movedAsideTo().string()), 1);
        EXPECT_EQ(LogCapture::lines().size(), 1u);
        // The launch's report and the player are told where the old progress was kept, once.
        EXPECT_TRUE(problemNames(s.movedAsideTo().string()));
        EXPECT_NE(s.takeNotice().find(s.movedAsideTo().filename().string()), std::string::npos);
        // Taking the notice empties it, so the player is told once.
        EXPECT_EQ(s.takeNotice(), "");
        EXPECT_EQ(s.getInt("money", 1000), 1000);
        s.setInt("money", 1300);
        EXPECT_TRUE(s.save());
    }
    // The replacement must open as a healthy store. 1300 differs from the default of 1000, so it
    // can only come from the file.
    SqliteSettingsStore again(file);
    EXPECT_TRUE(again.movedAsideTo().empty());
    EXPECT_EQ(again.getInt("money", 1000), 1300);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Corruptions, BrokenStoreFile, testing::ValuesIn(kCorruptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStore, AWrongTypedRowIsKeptAsideBeforeItIsOverwritten) {
    struct Case {
        // Pasted into the statement as SQL, so the quotes decide the type: '5000' is stored as
        // text, 5000.5 as a real. 1099511627776 is an integer but too big for 32 bits. The kept
        // form reads key, declared type, SQLite's storage type, value.
        const char* stored;
        const char* kept;
    } cases[] = {
        {"5000.5", "money|int|real|5000.5"},
        {"'5000'", "money|int|text|5000"},
        {"1099511627776", "money|int|integer|1099511627776"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TempDir dir;
        auto file = dir / "settings.sqlite3";
        { SqliteSettingsStore(file).setInt("other", 1); }
        rawSql(file, std::string("INSERT INTO settings VALUES('money', 'int', ") + c.stored + ")");
        LogCapture::clear();
        {
            SqliteSettingsStore s(file);
            EXPECT_EQ(s.getInt("money", 1000), 1000);
            s.setInt("money", 1200);
            ASSERT_TRUE(s.save());
            s.setInt("money", 1300); // a second save keeps nothing more
            ASSERT_TRUE(s.save());
        }
        EXPECT_TRUE(LogCapture::contains("\"money\" was kept in settings_kept"));
        EXPECT_EQ(test::keptSettings(file), std::vector<std::string>{c.kept});
        EXPECT_EQ(SqliteSettingsStore(file).getInt("money", 0), 1300);
    }
}

// Opening a FIFO can wait for a partner that never comes, so the file type has to be looked at
// before the path is opened.
TEST(SqliteSettingsStore, AFifoInPlaceOfTheFileIsMovedAsideNotOpened) {
    TempDir dir;
    auto file = dir / "settings.sqlite3";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    LogCapture::clear();
    SqliteSettingsStore s(file);
    ASSERT_FALSE(s.movedAsideTo().empty());
    EXPECT_TRUE(std::filesystem::is_fifo(s.movedAsideTo()));
    EXPECT_TRUE(LogCapture::contains("(not a regular file)"));
    s.setInt("money", 1100);
    EXPECT_TRUE(s.save());
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(SqliteSettingsStore, ViewsTriggersAndIndexesOfOurFileAreDroppedAndTheValuesKept) {
    struct Case {
        const char* name;
        const char* sql;
        const char* object;
    } cases[] = {
        {"a trigger that wipes the table",
         "CREATE TRIGGER wipe AFTER UPDATE ON settings BEGIN DELETE FROM settings; END;", "wipe"},
        {"a view", "CREATE VIEW gold AS SELECT value FROM settings WHERE key = 'money';", "gold"},
        {"an index that refuses equal values", "CREATE UNIQUE INDEX one ON settings(type);", "one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto file = dir / "settings.sqlite3";
        {
            SqliteSettingsStore s(file);
            s.setInt("money", 4200);
            ASSERT_TRUE(s.save());
        }
        rawSql(file, c.sql);
        LogCapture::clear();
        RunProblems::reset();
        {
            SqliteSettingsStore s(file);
            EXPECT_TRUE(s.movedAsideTo().empty()) << "a readable store is never moved";
            EXPECT_EQ(s.getInt("money", 1000), 4200);
            EXPECT_TRUE(
                LogCapture::contains(std::string("\"") + c.object + "\", which is no part"));
            // This save exercises the planted objects: changing money is what the trigger reacts
            // to, and a second int row breaks the unique index on type. Both values survive only
            // if those objects are gone.
            s.setInt("money", 4330);
            s.setInt("Car_isBuyedcar_suv", 1);
            EXPECT_TRUE(s.save());
        }
        SqliteSettingsStore again(file);
        EXPECT_EQ(again.getInt("money", 0), 4330);
        EXPECT_EQ(again.getInt("Car_isBuyedcar_suv", 0), 1);
        // An empty result shows that the object was dropped from the file and not merely ignored.
        EXPECT_EQ(test::sqlRows(file, std::string("SELECT name FROM sqlite_master WHERE name = '") +
                                          c.object + "'"),
                  std::vector<std::string>{});
    }
}

TEST(SqliteSettingsStore, ASideFileThatIsNoRegularFileIsMovedAsideAndTheStoreKept) {
    // The names SQLite uses next to the main file: write-ahead log, shared memory and rollback
    // journal.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        SCOPED_TRACE(side);
        TempDir dir;
        auto file = dir / "settings.sqlite3";
        {
            SqliteSettingsStore s(file);
            s.setInt("money", 4200);
            ASSERT_TRUE(s.save());
        }
        std::filesystem::path sideFile = file.string() + side;
        // mkfifo fails if the name is taken, so a leftover side file goes first; remove accepts a
        // missing one.
        std::filesystem::remove(sideFile);
        ASSERT_EQ(mkfifo(sideFile.c_str(), 0600), 0);
        RunProblems::reset();
        {
            SqliteSettingsStore s(file);
            EXPECT_TRUE(s.movedAsideTo().empty()) << "a healthy main file stays";
            EXPECT_EQ(s.getInt("money", 1000), 4200);
            ASSERT_EQ(RunProblems::list().size(), 1u);
            const std::string& problem = RunProblems::list()[0];
            // The problem text ends with the kept path, so this takes what follows the last space
            // and needs a path without spaces.
            std::filesystem::path kept = problem.substr(problem.rfind(' ') + 1);
            // rfind with position 0 tests for a prefix, such as "settings.sqlite3-wal.broken-";
            // whatever follows is left open.
            EXPECT_EQ(kept.filename().string().rfind(sideFile.filename().string() + ".broken-", 0),
                      0u)
                << problem;
            EXPECT_TRUE(std::filesystem::is_fifo(kept)) << "kept, never deleted";
            EXPECT_NE(s.takeNotice(), "");
            s.setInt("money", 4330);
            EXPECT_TRUE(s.save());
        }
        EXPECT_EQ(SqliteSettingsStore(file).getInt("money", 0), 4330);
    }
}

TEST(SqliteSettingsStore, AFileSizeLimitFailsTheSaveLikeAFullDisk) {
    TempDir dir;
    auto file = dir / "settings.sqlite3";
    // The size limit holds for the whole process and an ordinary user cannot raise its hard part
    // again, so only a child gets it. Each exit code names one failed step, and 77 means the limit
    // could not be set.
    pid_t pid = fork();
    if (pid == 0) {
        SqliteSettingsStore s(file);
        s.setInt("money", 1500);
        if (!s.save()) _exit(1);
        // 1 MiB, while the text set below is 4 MiB, so that save cannot fit and the small ones
        // can.
        rlimit limit{1 << 20, 1 << 20};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(77);
        s.setString("huge", std::string(4 << 20, 'x'));
        if (s.save()) _exit(2); // the save must fail, and the process live on
        if (s.getInt("money", 0) != 1500) _exit(3);
        if (s.savingProblem().empty()) _exit(4); // the player can be told
        s.deleteKey("huge");
        if (!s.save() || !s.savingProblem().empty()) _exit(5); // and the warning goes again
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process, so a normal exit
    // is part of what is tested.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot set a file-size limit here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(SqliteSettingsStore(file).getInt("money", 0), 1500);
}

/// Runs `body` in a child process that cannot write `dir` (a normal user loses the write bits;
/// root, which ignores them, becomes "nobody"). The child's exit status is the result.
int runWithoutWriteAccess(const std::filesystem::path& dir, const std::function<int()>& body) {
    using std::filesystem::perms;
    for (auto& e : std::filesystem::directory_iterator(dir))
        std::filesystem::permissions(e.path(),
                                     perms::owner_read | perms::group_read | perms::others_read);
    // The folder keeps its execute bits, without which the files inside could not be reached at
    // all. Without write access no side file can be created in it either.
    std::filesystem::permissions(dir, perms::owner_read | perms::owner_exec | perms::group_read |
                                          perms::group_exec | perms::others_read |
                                          perms::others_exec);
    pid_t pid = fork();
    if (pid == 0) {
        constexpr uid_t kNobody = 65534;
        // The group changes first, because after setuid the process would no longer have the right
        // to change it.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(77);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal is reported as 100 plus its number, for instance 109 for signal 9, which keeps it
    // apart from the codes the body returns and from 77.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(SqliteSettingsStore, ReadOnlyFolderMakesSaveFailLoudlyAndKeepsTheValues) {
    TempDir dir;
    auto file = dir / "settings.sqlite3";
    {
        SqliteSettingsStore s(file);
        s.setInt("money", 4200);
        ASSERT_TRUE(s.save());
    }
    std::string before = readFile(file);
    int result = runWithoutWriteAccess(dir.path(), [&] {
        // Opened after the rights are gone, so opening and reading must work without write access.
        // The body returns a different number for each failed check.
        SqliteSettingsStore s(file);
        s.writeInBackground();
        if (s.writesInBackground()) return 7;          // saves that cannot land stay in place
        if (s.getInt("money", 1000) != 4200) return 1; // what was saved still reads
        s.setInt("money", 3900);
        if (s.save()) return 2; // the save must not claim success
        if (!LogCapture::contains("could not save 1 change(s)")) return 3;
        if (s.getInt("money", 1000) != 3900) return 4; // the value stays in memory
        if (s.pendingChanges() != 1) return 5;         // and is tried again by the next save
        if (!s.movedAsideTo().empty()) return 6;       // a good file is never moved
        if (s.savingProblem().empty()) return 8;       // the player can be told
        return 0;
    });
    if (result == 77) GTEST_SKIP() << "cannot drop root rights here";
    EXPECT_EQ(result, 0);
    // The refused save must not have changed a single byte of the file.
    EXPECT_EQ(readFile(file), before);
}

} // namespace
} // namespace wr

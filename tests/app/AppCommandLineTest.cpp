// The game's command line run in-process: what a player or a script sees from one launch
// (exit status and the written report).
#include "app/App.h"
#include "platform/os/StopSignals.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/StoreRows.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace wr {
namespace {

// What one launch left behind: its exit status, and the report both parsed and as raw text, so
// that a failed check can print what was really written. The status starts at -1, which no test
// here expects.
struct Launch {
    int status = -1;
    nlohmann::json report;
    std::string reportText;
};

/// Runs the game with `args` (after the program name), writing its report into `dir`.
Launch launch(const test::TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), "wreckride");
    std::string reportPath = (dir.path() / "report.json").string();
    args.insert(args.end(), {"--report", reportPath});
    // The pointers lead into the strings of `args`, so they are gathered only after the last
    // insertion; a later one could move the strings and leave them dangling.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    Launch l;
    l.status = runApp(static_cast<int>(argv.size()), argv.data());
    std::ifstream in(reportPath, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    l.reportText = buf.str();
    // With exceptions turned off, text that is not JSON gives a discarded value instead of a
    // throw. A report that was never written reads as empty text and ends the same way, so tests
    // check is_discarded() before they look inside.
    l.report = nlohmann::json::parse(l.reportText, nullptr, false);
    return l;
}

// Arguments for a quick run without display, sound or ads, keeping its data inside `dir`. Tests
// that need another length find the "3" and replace it, so no other argument may be exactly "3".
std::vector<std::string> shortRun(const test::TempDir& dir) {
    return {"--headless", "--mute",   "--ads", "none",       "--scene",
            "LV0",        "--frames", "3",     "--data-dir", (dir.path() / "data").string()};
}

// True when at least one log line contains `needle`; an empty log gives false.
bool logHas(const nlohmann::json& report, const std::string& needle) {
    for (auto& line : report["log"])
        if (line.get<std::string>().find(needle) != std::string::npos) return true;
    return false;
}

TEST(AppCommandLine, ReportIsValidJsonWhenTheLogHoldsBytesThatAreNotUtf8) {
    test::TempDir dir;
    auto script = dir.write("binary.txt", std::string("0.5 press g\xFF\xFE\n\x01\x80\n", 13));
    auto args = shortRun(dir);
    args.insert(args.end(), {"--input", script.string()});
    Launch l = launch(dir, args);
    ASSERT_FALSE(l.report.is_discarded()) << "not JSON:\n" << l.reportText;
    // The log is expected to spell the two bytes out as backslash escapes, which are plain ASCII
    // and therefore valid inside JSON.
    EXPECT_TRUE(logHas(l.report, "g\\xFF\\xFE")) << l.reportText;
}

TEST(AppCommandLine, MistakenArgumentsAreRejectedBeforeTheGameStarts) {
    const std::vector<std::string> cases[] = {
        {"--data-dir", ""},
        {"--data-dir", "relative/data"},
        {"--frames", "99999999999999999999"},
        {"--frames", "1000000001"},
        {"--frames", "-1"},
        {"--frames", "1e3"},
        {"--seed", "0x10"},
        {"--screenshot", "shot.png@-3"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c[0] + " " + c[1]);
        test::TempDir dir;
        // Built afresh rather than from shortRun(), which already passes --data-dir and --frames:
        // here the mistaken option is given just once, and nothing else can be the cause of the
        // refusal.
        std::vector<std::string> args = {"--headless", "--scene", "LV0", c[0], c[1]};
        Launch l = launch(dir, args);
        EXPECT_EQ(l.status, 2);
        // The report file is written by a run, so empty text shows that none took place.
        EXPECT_TRUE(l.reportText.empty()) << "no game was run";
    }
}

// Read as octal, "010" would be 8 frames; the report must count 10.
TEST(AppCommandLine, NumbersWithALeadingZeroAreDecimal) {
    test::TempDir dir;
    auto args = shortRun(dir);
    *std::find(args.begin(), args.end(), "3") = "010";
    Launch l = launch(dir, args);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.report["frames"], 10);
}

// These launches have well-formed arguments but fail later, so they end with 1 rather than the 2
// of a mistaken command line, and still write a report that names exactly one problem.
TEST(AppCommandLine, FailuresOfTheLaunchEndWithAnErrorStatus) {
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        const char* problem;
    };
    // The scripts live in a folder of their own that outlasts the loop, while each case launches
    // into a fresh one.
    test::TempDir files;
    auto broken = files.write("broken.txt", "0.5 hold gas\n").string();
    // An ordinary file used as a folder: no path below it can be created, whatever rights the user
    // running the test has.
    auto notAFolder = files.write("plain-file", "x").string();
    auto clickNowhere = files.write("click.txt", "0 click Canvas/NoSuchButton\n").string();
    // The first step falls within the run, but the second is due at 30, long after three frames
    // have passed.
    auto lateSteps = files.write("late.txt", "0 press gas\n30 release gas\n").string();
    const Case cases[] = {
        {"broken input script", {"--input", broken}, "input script"},
        {"screenshot into a missing folder",
         {"--screenshot", notAFolder + "/shot.png"},
         "screenshot"},
        {"a click that nothing handled", {"--input", clickNowhere}, "no UI object handled it"},
        {"script steps after the last frame", {"--input", lateSteps}, "were not used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        auto args = shortRun(dir);
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        Launch l = launch(dir, args);
        EXPECT_EQ(l.status, 1);
        ASSERT_FALSE(l.report.is_discarded());
        ASSERT_EQ(l.report["problems"].size(), 1u) << l.reportText;
        EXPECT_NE(l.report["problems"][0].get<std::string>().find(c.problem), std::string::npos);
    }
}

TEST(AppCommandLine, ARunWhoseSavesFailSaysSoAndEndsWithAnErrorStatus) {
    test::TempDir dir;
    auto notAFolder = dir.write("plain-file", "x").string();
    std::vector<std::string> args = {
        "--headless", "--mute",   "--ads", "none",       "--scene",
        "LV0",        "--frames", "3",     "--data-dir", notAFolder + "/data"};
    Launch l = launch(dir, args);
    EXPECT_EQ(l.status, 1);
    ASSERT_FALSE(l.report.is_discarded());
    EXPECT_EQ(l.report["saved"], false);
    EXPECT_TRUE(logHas(l.report, "settings: could not save")) << l.reportText;
}

// Each case first saves a healthy store holding 4321, then damages it and launches. The balance
// the run starts from tells what became of the store: 4321 means it was read, 1000 that the run
// began without it. A store or journal moved aside must also be named as a problem and end the run
// with 1.
TEST(AppCommandLine, AStoreMovedAsideIsNamedInTheReportAndAReadableOneIsKept) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        const char* kept; ///< start of the kept file's name in the problem ("": no problem)
        int32_t gold;     ///< the balance the run starts from
    };
    const Case cases[] = {
        {"a file that is no database",
         [](const std::filesystem::path& f) { std::ofstream(f) << "not a settings file"; },
         "settings.sqlite3.broken-", 1000},
        {"a FIFO at the journal beside a healthy file",
         [](const std::filesystem::path& f) {
             // A failed ASSERT inside the lambda leaves only the lambda; the test would go on and
             // report the later mismatches too.
             ASSERT_EQ(mkfifo((f.string() + "-wal").c_str(), 0600), 0);
         },
         "settings.sqlite3-wal.broken-", 4321},
        {"a trigger in a healthy file",
         [](const std::filesystem::path& f) {
             test::rawSql(f, "CREATE TRIGGER t AFTER UPDATE ON settings BEGIN SELECT 1; END;");
         },
         "", 4321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        auto file = dir.path() / "data" / "settings.sqlite3";
        std::filesystem::create_directories(file.parent_path());
        {
            // The inner scope destroys the store before the damage is done, so the test no longer
            // holds the file when the launch opens it.
            SqliteSettingsStore store(file, false);
            store.setInt("money", 4321);
            ASSERT_TRUE(store.save());
        }
        c.damage(file);
        Launch l = launch(dir, shortRun(dir));
        ASSERT_FALSE(l.report.is_discarded());
        EXPECT_EQ(l.report["saved"], true);
        EXPECT_EQ(l.report["gold"]["before"], c.gold) << l.reportText;
        // An empty `kept` marks the case where nothing is moved aside, so the run must end well
        // and without problems.
        if (*c.kept == 0) {
            EXPECT_EQ(l.status, 0);
            EXPECT_EQ(l.report["problems"].size(), 0u) << l.reportText;
            continue;
        }
        EXPECT_EQ(l.status, 1) << "a launch that lost the stored progress says so";
        ASSERT_EQ(l.report["problems"].size(), 1u) << l.reportText;
        std::string problem = l.report["problems"][0];
        // The problem must give the full path, folder included, up to "broken-"; what follows that
        // in the name is left open.
        EXPECT_NE(problem.find((file.parent_path() / c.kept).string()), std::string::npos)
            << problem;
    }
}

// The expected statuses follow the shell's custom of 128 plus the signal's number: SIGINT is 2,
// giving 130, SIGTERM 15, giving 143, and SIGHUP 1, giving 129.
TEST(AppCommandLine, AStopSignalEndsTheRunInOrderWithItsOwnStatus) {
    struct Case {
        int signal;
        const char* name;
        int status;
    } cases[] = {{SIGINT, "SIGINT", 130}, {SIGTERM, "SIGTERM", 143}, {SIGHUP, "SIGHUP", 129}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // The run is stretched to 600 frames, so that a lower count in the report proves it was
        // cut short.
        auto args = shortRun(dir);
        *std::find(args.begin(), args.end(), "3") = "600";
        // The game runs in a child process, so that a signal which did kill it would not take the
        // test program along.
        pid_t pid = fork();
        if (pid == 0) {
            // The signal is already waiting when the game starts: it stops before frame one.
            sigset_t set = StopSignals::stopSet();
            // Blocking must come before raise(): unblocked, the signal's default action would end
            // the child on the spot. Blocked, it stays pending until the game looks for it.
            pthread_sigmask(SIG_BLOCK, &set, nullptr);
            raise(c.signal);
            // _exit() passes the status on without running destructors or exit handlers in the
            // child, so its copy of `dir` is not destroyed and the parent can still read the
            // report.
            _exit(launch(dir, args).status);
        }
        int wait = 0;
        ASSERT_EQ(waitpid(pid, &wait, 0), pid);
        // A shell shows 130 both for a process killed by SIGINT and for one that exits with 130;
        // WIFEXITED tells them apart and accepts only a real exit.
        ASSERT_TRUE(WIFEXITED(wait)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(wait), c.status);
        std::ifstream in(dir.path() / "report.json");
        auto report = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << "no report";
        EXPECT_EQ(report["stopped_by"], c.name);
        EXPECT_EQ(report["saved"], true);
        EXPECT_LT(report["frames"].get<long>(), 600);
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "settings.sqlite3"));
    }
}

} // namespace
} // namespace wr

// A child process records level runs one after another (each: its replay file, then its
// highscore row, then the replays pushed out) and is killed at random moments. At the next
// start every replay file has its row or is gone, every row's replay is there, and no
// unfinished file is left.
#include "platform/runtime/Log.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "replay/ReplayLibrary.h"
#include "support/KillChild.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <set>

namespace wr {
namespace {

constexpr int kKills = 40;
constexpr int kMaxLifeMicroseconds = 40000;

/// A run of LV0 with the given score, dated by `n` seconds into the day.
Replay run(int32_t score, int n) {
    char date[32];
    std::snprintf(date, sizeof date, "2026-12-24 %02d:%02d:%02d", n / 3600 % 24, n / 60 % 60,
                  n % 60);
    Replay r;
    r.gameVersion = WR_VERSION;
    r.level = "LV0";
    r.vehicle = "Car_1";
    r.date = date;
    r.frameTimes.assign(600, 1.0 / 60); // about the size of a short run's replay
    r.result = {score, 1.0f, 0.5f, 1};
    return r;
}

/// The child: the game's store and library, recording runs for ever.
[[noreturn]] void recordRunsForever(const std::filesystem::path& dataDir) {
    LogCapture::setEcho(false);
    SqliteSettingsStore store(dataDir / "settings.sqlite3");
    ReplayLibrary lib(dataDir);
    std::mt19937 rng(static_cast<uint32_t>(getpid()));
    std::uniform_int_distribution<int32_t> score(0, 1000);
    for (int n = static_cast<int>(rng() % 80000);; ++n) {
        lib.runRecorded(run(score(rng), n));
        LogCapture::clear();
    }
}

TEST(ReplayKill, AfterAKillEveryReplayHasItsRowOrIsGoneAtTheNextStart) {
    test::TempDir dir;
    auto dataDir = dir.path() / "data";
    std::filesystem::create_directories(dataDir);
    std::mt19937 rng(static_cast<uint32_t>(getpid()));
    std::uniform_int_distribution<int> life(0, kMaxLifeMicroseconds);
    size_t rowsSeen = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        test::runAndKill([&](int) { recordRunsForever(dataDir); }, life(rng), 0);
        SqliteSettingsStore store(dataDir / "settings.sqlite3", false);
        ReplayLibrary lib(dataDir);
        lib.tidyUp();
        std::set<std::string> listed, files;
        for (const Highscore& h : lib.highscores("LV0")) {
            EXPECT_FALSE(h.replayFile.empty()) << "row " << h.rank << " lost its replay";
            listed.insert(h.replayFile);
        }
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(dataDir / "replays", ec))
            files.insert(e.path().filename().string());
        EXPECT_EQ(files, listed) << "a replay without its row, or an unfinished file";
        EXPECT_LE(listed.size(), ReplayLibrary::kHighscoresPerLevel);
        rowsSeen = std::max(rowsSeen, listed.size());
    }
    EXPECT_GT(rowsSeen, 0u) << "the children did record runs";
}

} // namespace
} // namespace wr

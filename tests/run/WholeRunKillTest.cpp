// A child process plays whole runs of the first level, one after another, and is killed at
// random moments (loading, driving, the end-of-run credit, its save, shutting down). Every time
// the store must reopen intact, and hold at least the balance the child last reported saved.
#include "app/App.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/KillChild.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

namespace wr {
namespace {

constexpr int kKills = 6;
constexpr int kMaxLifeMilliseconds = 2500;
constexpr long kFrameLimit = 60 * 60;

/// The child: whole scripted runs for ever; after each run's final save, reports the balance.
[[noreturn]] void playRunsForever(const std::string& dataDir, const std::string& script, int out) {
    LogCapture::setEcho(false);
    for (;;) {
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.ads = "none";
        o.scene = "LV0";
        o.dataDir = dataDir;
        o.inputScript = script;
        GameSession session(o);
        if (!session.start()) _exit(2);
        session.run(kFrameLimit, true);
        int32_t money = SettingsStore::current().getInt("money", 0);
        if (session.finish() && write(out, &money, sizeof money) != sizeof money) _exit(3);
        LogCapture::clear();
    }
}

/// Kills the child after `lifeMillis`; returns the last balance it reported (or `previous`).
int32_t runAndKill(const test::TempDir& dir, int lifeMillis, int32_t previous) {
    std::string dataDir = (dir.path() / "data").string();
    std::string script = (dir.path() / "gas.txt").string();
    return test::runAndKill([&](int out) { playRunsForever(dataDir, script, out); },
                            long{lifeMillis} * 1000, previous);
}

TEST(WholeRunKill, KilledAnywhereInARunTheStoreKeepsEverySavedCredit) {
    test::TempDir dir;
    dir.write("gas.txt", "0.5 press gas\n");
    auto file = dir.path() / "data" / "settings.sqlite3";
    std::mt19937 rng(static_cast<uint32_t>(getpid()));
    std::uniform_int_distribution<int> life(0, kMaxLifeMilliseconds);
    int32_t lastSaved = 0;
    for (int round = 0; round < kKills; ++round) {
        lastSaved = runAndKill(dir, life(rng), lastSaved);
        if (!std::filesystem::exists(file)) continue; // killed before the store was made
        LogCapture::clear();
        SqliteSettingsStore s(file, false);
        ASSERT_TRUE(s.movedAsideTo().empty()) << "round " << round;
        ASSERT_TRUE(LogCapture::lines().empty()) << LogCapture::lines().front().text;
        EXPECT_GE(s.getInt("money", 0), lastSaved) << "round " << round << ": a credit was lost";
    }
}

} // namespace
} // namespace wr

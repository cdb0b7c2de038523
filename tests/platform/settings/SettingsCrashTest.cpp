// A child process that writes and saves in a loop is killed at random moments; every time the
// store must reopen intact, holding a balance the child had saved, never a mixture of saves.
// With background writes the kill also lands while the writer thread commits: the store then
// holds at least the last balance the writer had acknowledged.
#include "platform/runtime/Log.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/KillChild.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace wr {
namespace {

constexpr int kKills = 50;
constexpr int kMaxLifeMicroseconds = 30000;
constexpr int32_t kStart = 1000;

/// The child: continue the sequence from what the store holds; each save writes one balance
/// together with two keys derived from it, then reports the balance on `out`.
[[noreturn]] void writeAndSaveForever(const std::filesystem::path& file, int out) {
    LogCapture::setEcho(false);
    SqliteSettingsStore s(file);
    for (int32_t money = s.getInt("money", kStart);;) {
        ++money;
        s.setInt("money", money);
        s.setFloat("AirTimeReach", static_cast<float>(money) / 4);
        s.setString("CurrentLevel", "LV" + std::to_string(money));
        if (s.save() && write(out, &money, sizeof money) != sizeof money) _exit(3);
    }
}

/// The child with background writes: each balance is reported once the writer thread has it
/// on disk.
[[noreturn]] void writeInBackgroundForever(const std::filesystem::path& file, int out) {
    LogCapture::setEcho(false);
    SqliteSettingsStore s(file);
    s.writeInBackground();
    if (!s.writesInBackground()) _exit(4);
    std::deque<std::pair<uint64_t, int32_t>> unacknowledged; // save number, balance
    for (int32_t money = s.getInt("money", kStart);;) {
        ++money;
        s.setInt("money", money);
        s.setFloat("AirTimeReach", static_cast<float>(money) / 4);
        s.setString("CurrentLevel", "LV" + std::to_string(money));
        if (s.save()) unacknowledged.emplace_back(s.queuedSaves(), money);
        const uint64_t durable = s.durableSaves();
        int32_t acknowledged = 0;
        while (!unacknowledged.empty() && unacknowledged.front().first <= durable) {
            acknowledged = unacknowledged.front().second;
            unacknowledged.pop_front();
        }
        if (acknowledged && write(out, &acknowledged, sizeof acknowledged) != sizeof acknowledged)
            _exit(3);
    }
}

/// Kills the child after `lifeMicros`; returns the last balance it reported (or `previous`).
int32_t runAndKill(const std::filesystem::path& file, int lifeMicros, int32_t previous,
                   bool background = false) {
    return test::runAndKill(
        [&](int out) {
            if (background) writeInBackgroundForever(file, out);
            writeAndSaveForever(file, out);
        },
        lifeMicros, previous);
}

TEST(SettingsCrash, KilledWhileSavingTheStoreReopensWithASavedBalance) {
    test::TempDir dir;
    auto file = dir / "settings.sqlite3";
    std::mt19937 rng(static_cast<uint32_t>(getpid()));
    std::uniform_int_distribution<int> life(0, kMaxLifeMicroseconds);
    int32_t lastSaved = kStart;
    for (int round = 0; round < kKills; ++round) {
        int32_t reported = runAndKill(file, life(rng), lastSaved);
        LogCapture::clear();
        SqliteSettingsStore s(file);
        ASSERT_TRUE(s.movedAsideTo().empty()) << "round " << round;
        ASSERT_TRUE(LogCapture::lines().empty()) << LogCapture::lines().front().text;
        int32_t money = s.getInt("money", kStart);
        // The save that was being committed when the kill came may or may not have landed.
        ASSERT_TRUE(money == reported || money == reported + 1)
            << "round " << round << ": stored " << money << ", last reported " << reported;
        if (money != kStart) {
            EXPECT_EQ(s.getFloat("AirTimeReach", -1), static_cast<float>(money) / 4);
            EXPECT_EQ(s.getString("CurrentLevel", ""), "LV" + std::to_string(money));
        }
        lastSaved = money;
    }
    EXPECT_GT(lastSaved, kStart); // the children did get saves through
}

TEST(SettingsCrash, KilledWhileTheWriterThreadCommitsAnAcknowledgedSaveSurvives) {
    test::TempDir dir;
    auto file = dir / "settings.sqlite3";
    std::mt19937 rng(static_cast<uint32_t>(getpid()));
    std::uniform_int_distribution<int> life(0, kMaxLifeMicroseconds);
    int32_t lastSaved = kStart;
    int acknowledgedRounds = 0;
    for (int round = 0; round < kKills; ++round) {
        int32_t reported = runAndKill(file, life(rng), lastSaved, true);
        acknowledgedRounds += reported > lastSaved;
        LogCapture::clear();
        SqliteSettingsStore s(file);
        ASSERT_TRUE(s.movedAsideTo().empty()) << "round " << round;
        ASSERT_TRUE(LogCapture::lines().empty()) << LogCapture::lines().front().text;
        int32_t money = s.getInt("money", kStart);
        // Saves queued after the last acknowledged one may have landed too, all or nothing.
        ASSERT_GE(money, reported) << "round " << round << ": an acknowledged save was lost";
        if (money != kStart) {
            EXPECT_EQ(s.getFloat("AirTimeReach", -1), static_cast<float>(money) / 4);
            EXPECT_EQ(s.getString("CurrentLevel", ""), "LV" + std::to_string(money));
        }
        lastSaved = money;
    }
    EXPECT_GT(acknowledgedRounds, 0) << "the writer thread acknowledged saves";
}

} // namespace
} // namespace wr

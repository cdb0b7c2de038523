// A purchase debits the gold and sets the bought flag in one store save: a child process
// killed between the two steps leaves neither on disk, one killed after the purchase both.
#include "economy/Economy.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wr {
namespace {

constexpr int32_t kStart = 5000;
constexpr int32_t kPrice = 3000;
enum class KillAt { BetweenDebitAndFlag, AfterThePurchase };

/// The child: buys a skin and is killed at `at`; never returns.
[[noreturn]] void buyAndDie(const std::filesystem::path& file, KillAt at) {
    LogCapture::setEcho(false);
    Engine engine;
    engine.addSystem<SqliteSettingsStore>(file);
    PlayerSkinsObjectsAble skin;
    skin.object_key = "skin_test";
    Economy& gold = *Economy::instance();
    gold.Purchase(kPrice, [&] {
        if (at == KillAt::BetweenDebitAndFlag) raise(SIGKILL);
        skin.setIsbuyed(true);
    });
    raise(SIGKILL);
    _exit(3);
}

TEST(PurchaseKill, AKilledPurchaseLeavesEitherBothStepsOrNeither) {
    struct Case {
        KillAt at;
        int32_t money;
        int32_t bought;
    } cases[] = {{KillAt::BetweenDebitAndFlag, kStart, 0},
                 {KillAt::AfterThePurchase, kStart - kPrice, 1}};
    for (auto& c : cases) {
        test::TempDir dir;
        auto file = dir / "settings.sqlite3";
        {
            SqliteSettingsStore s(file, false);
            s.setInt("money", kStart);
            ASSERT_TRUE(s.save());
        }
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) buyAndDie(file, c.at);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        SqliteSettingsStore s(file, false);
        EXPECT_EQ(s.getInt("money", -1), c.money);
        EXPECT_EQ(s.getInt("skin_testIsBuyed", 0), c.bought);
    }
}

} // namespace
} // namespace wr

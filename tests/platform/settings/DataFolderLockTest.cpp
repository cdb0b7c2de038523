// Two game instances on one data folder: the second cannot take the folder's lock, runs
// read-only and says so, and no credit of either is lost silently.
#include "platform/settings/DataFolderLock.h"
#include "app/App.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wr {
namespace {

TEST(DataFolderLock, OneHolderAtATimeAcrossProcesses) {
    test::TempDir dir;
    {
        DataFolderLock first(dir.path());
        ASSERT_TRUE(first.held()) << first.why();
        DataFolderLock second(dir.path());
        EXPECT_FALSE(second.held());
        EXPECT_NE(second.why().find("another instance of the game is using"), std::string::npos);
        pid_t pid = fork();
        // The child reports through its exit status, 0 for a refused lock. _exit keeps it from
        // running the rest of the copied test or the exit handlers.
        if (pid == 0) _exit(DataFolderLock(dir.path()).held() ? 1 : 0);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got it";
    }
    EXPECT_TRUE(DataFolderLock(dir.path()).held()) << "released with its holder";
}

/// Waits until the game store's queued saves are on disk.
bool onDisk(SettingsStore& store) {
    // A current store of another type makes the cast null, which counts as a failure and not as
    // saved.
    auto* sqlite = dynamic_cast<SqliteSettingsStore*>(&store);
    return sqlite && sqlite->flush();
}

TEST(DataFolderLock, ASecondInstanceCannotLoseACredit) {
    test::TempDir dir;
    auto file = dir / "settings.sqlite3";
    LaunchOptions options;
    options.dataDir = dir.path().string();
    GameSession first(options);
    auto& store = SettingsStore::current();
    store.setInt("money", 1000);
    ASSERT_TRUE(store.save());
    ASSERT_TRUE(onDisk(store)) << "the game's saves are written by a background thread";

    LogCapture::clear();
    // The session above still has the folder, so the lock passed in here is not held, and that is
    // what makes this store read-only.
    SqliteSettingsStore second(file, DataFolderLock(dir.path()));
    EXPECT_TRUE(LogCapture::contains("this one runs read-only"));
    EXPECT_EQ(store.savingProblem(), "");
    EXPECT_NE(second.savingProblem().find("another instance"), std::string::npos)
        << "the second instance can tell the player why nothing is saved";
    EXPECT_EQ(second.getInt("money", 0), 1000) << "the second instance still shows the gold";
    // The credit makes 1100 in this store's memory only; the refused save leaves the file at 1000.
    second.setInt("money", second.getInt("money", 0) + 100);
    EXPECT_FALSE(second.save()) << "its credit fails loudly instead of overwriting";
    EXPECT_TRUE(LogCapture::contains("could not save 1 change(s)"));

    // The first instance adds its 100 to its own 1000, and a fresh reader must find 1100 in the
    // file. The flush in onDisk has to come first, because save alone does not wait for the
    // background thread.
    store.setInt("money", store.getInt("money", 0) + 100);
    ASSERT_TRUE(store.save());
    ASSERT_TRUE(onDisk(store));
    EXPECT_EQ(SqliteSettingsStore(file, false).getInt("money", 0), 1100);
}

} // namespace
} // namespace wr

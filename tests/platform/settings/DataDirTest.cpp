/*
 * Checks which folder the game picks for its files and that a whole session really saves there.
 * The path tests fix HOME and one XDG variable through ScopedEnv, then compare the chosen folder
 * with a literal path, and the screenshot code is held to the same answer. The session tests start
 * a GameSession on a temporary folder; one reads the settings file back through a separate store,
 * the other starts from a broken file. ScreenCapture's configuration is shared state, so the test
 * that changes it resets it before and after.
 */
#include "platform/settings/DataDir.h"
#include "app/App.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/ui/ScreenCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace wr {
namespace {

/// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    // The old value is copied, since setenv may invalidate the text getenv returned. An empty old_
    // means the variable was not set, so the destructor unsets it again instead of leaving an
    // empty value.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// The option is used as it stands, while an XDG value gets the game's subfolder: "/xdg" becomes
// "/xdg/wreckride". An empty XDG value counts as unset and falls through to HOME.
TEST(DataDir, OptionThenXdgThenHome) {
    struct Case {
        const char* option;
        std::optional<std::string> xdg;
        const char* expected;
    } cases[] = {
        {"/srv/game", "/xdg", "/srv/game"},
        {"", "/xdg", "/xdg/wreckride"},
        {"", "", "/home/rider/.local/share/wreckride"},
        {"", std::nullopt, "/home/rider/.local/share/wreckride"},
    };
    ScopedEnv home("HOME", "/home/rider");
    for (auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(dataDirectory(c.option), std::filesystem::path(c.expected))
            << "option \"" << c.option << "\", XDG_DATA_HOME " << c.xdg.value_or("unset");
    }
}

TEST(DataDir, EveryFolderIgnoresARelativeXdgValue) {
    struct Case {
        UserFolder kind;
        const char* variable;
        std::optional<std::string> value;
        const char* expected;
    } cases[] = {
        {UserFolder::Data, "XDG_DATA_HOME", "/xdg/data", "/xdg/data/wreckride"},
        {UserFolder::Data, "XDG_DATA_HOME", "relative/data", "/home/rider/.local/share/wreckride"},
        {UserFolder::Data, "XDG_DATA_HOME", "./data", "/home/rider/.local/share/wreckride"},
        {UserFolder::Config, "XDG_CONFIG_HOME", "/xdg/config", "/xdg/config/wreckride"},
        {UserFolder::Config, "XDG_CONFIG_HOME", "config", "/home/rider/.config/wreckride"},
        {UserFolder::Config, "XDG_CONFIG_HOME", std::nullopt, "/home/rider/.config/wreckride"},
        {UserFolder::State, "XDG_STATE_HOME", "/xdg/state", "/xdg/state/wreckride"},
        {UserFolder::State, "XDG_STATE_HOME", "state", "/home/rider/.local/state/wreckride"},
        {UserFolder::State, "XDG_STATE_HOME", "", "/home/rider/.local/state/wreckride"},
    };
    ScopedEnv home("HOME", "/home/rider");
    for (auto& c : cases) {
        ScopedEnv xdg(c.variable, c.value);
        EXPECT_EQ(userFolder(c.kind), std::filesystem::path(c.expected))
            << c.variable << " " << c.value.value_or("unset");
    }
}

TEST(DataDir, ScreenshotsAndSettingsShareOneDataFolder) {
    ScopedEnv home("HOME", "/home/rider");
    ScreenCapture::configure(LaunchOptions{}); // no --data-dir of an earlier session
    // The relative value sends both sides back to HOME and the absolute one sends both to
    // /xdg/data, so the two callers must agree on the fallback as well.
    for (const char* xdg : {"relative/data", "/xdg/data"}) {
        ScopedEnv data("XDG_DATA_HOME", xdg);
        EXPECT_EQ(ScreenCapture::insideDataDirectory("screenshots/a.png"),
                  dataDirectory("") / "screenshots/a.png")
            << "XDG_DATA_HOME " << xdg;
    }
    LaunchOptions o;
    o.dataDir = "/srv/game";
    ScreenCapture::configure(o);
    EXPECT_EQ(ScreenCapture::dataDirectory(), dataDirectory(o.dataDir));
    ScreenCapture::configure(LaunchOptions{});
}

// Opens its own store on the file, so it sees what reached the disk and not the session's values
// in memory. The empty optional tells "never saved" from a stored 0.
std::optional<int32_t> savedMoney(const std::filesystem::path& file) {
    SqliteSettingsStore reader(file, false);
    return reader.hasKey("money") ? std::optional(reader.getInt("money", 0)) : std::nullopt;
}

TEST(DataDir, EveryGameSessionStoresItsSettingsInTheDataFolderAndSavesOnPauseAndQuit) {
    test::TempDir dir;
    LaunchOptions options;
    options.dataDir = (dir / "nested/data").string();
    auto file = dir / "nested/data/settings.sqlite3";
    {
        GameSession session(options);
        ASSERT_TRUE(std::filesystem::exists(file));
        SettingsStore::current().setInt("money", 1200);
        EXPECT_EQ(savedMoney(file), std::nullopt);
        session.engine().setAppPaused(true);
        EXPECT_EQ(savedMoney(file), 1200);
        session.engine().setAppPaused(false);
        // Set after resuming and with no further pause, so only the end of the session can bring
        // 1500 to disk.
        SettingsStore::current().setInt("money", 1500);
    }
    EXPECT_EQ(savedMoney(file), 1500);
}

TEST(DataDir, ABrokenStoreFileDoesNotStopTheGame) {
    test::TempDir dir;
    std::ofstream(dir / "settings.sqlite3") << "garbage";
    LaunchOptions options;
    options.dataDir = dir.path().string();
    LogCapture::clear();
    GameSession session(options);
    EXPECT_EQ(session.run(3, false), 3);
    EXPECT_TRUE(LogCapture::contains("it was moved to " + dir.path().string()));
    EXPECT_EQ(SettingsStore::current().getInt("money", 1000), 1000);
    EXPECT_EQ(session.report()["gold"]["before"], 1000);
}

} // namespace
} // namespace wr

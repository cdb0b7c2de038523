// While a replay plays, what the replayed run does reaches none of the player's files: the
// replay library only reads (its replays and highscores are listed, nothing is saved, renamed,
// deleted or ranked, no clip path is given), analytics events are dropped, screenshots refused
// and links left closed; afterwards the player's own services are back as they were.
#include "replay/PlaybackSandbox.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/os/DurableFile.h"
#include "platform/os/LinkOpener.h"
#include "platform/ui/ScreenCapture.h"
#include "replay/ContentVersion.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wr {
namespace {

constexpr const char* kFile = "LV0-20261224-180000.wrreplay";
constexpr const char* kAllowedHost = "flathub.org";

/// Counts the links handed on.
class CountingLinks : public LinkOpener {
  public:
    explicit CountingLinks(int& count) : count_(count) {}

  protected:
    bool launch(const std::string&) override {
        ++count_;
        return true;
    }

  private:
    int& count_;
};

class PlaybackSandboxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run_.gameVersion = WR_VERSION;
        run_.contentVersion = ContentVersion::current();
        run_.level = "LV0";
        run_.date = "2026-12-24 18:00:00";
        run_.frameTimes = {1.0 / 60};
        run_.result = {500, 10, 0.5f, 2};
        std::string error;
        ASSERT_TRUE(ReplayFile::save(run_, data() / ReplayLibrary::kFolder / kFile, error))
            << error;
        AnalyticsService::setCurrent(std::make_unique<LocalAnalyticsLog>(analyticsFile()));
        LinkOpener::setCurrent(std::make_unique<CountingLinks>(links_));
        ScreenCapture::setHandler([this](const std::filesystem::path&) {
            ++captures_;
            return true;
        });
    }
    void TearDown() override {
        AnalyticsService::setCurrent(std::make_unique<NullAnalytics>());
        LinkOpener::setCurrent(std::make_unique<NullLinkOpener>());
        ScreenCapture::setHandler({});
    }
    std::filesystem::path data() const { return dir_.path() / "data"; }
    std::filesystem::path analyticsFile() const { return data() / "analytics.jsonl"; }
    bool onDisk(const std::string& file) const {
        return std::filesystem::exists(data() / ReplayLibrary::kFolder / file);
    }
    /// One event, one screenshot request and one link, as the game's own code makes them.
    void writeAll() {
        AnalyticsService::current().logEvent("Buy_LV0_Car", 1, {});
        ScreenCapture::request(data() / "screenshots" / "shot.png");
        LinkOpener::current().open(std::string("https://") + kAllowedHost + "/x", {kAllowedHost});
    }

    test::TempDir dir_;
    Replay run_;
    int links_ = 0, captures_ = 0;
};

TEST_F(PlaybackSandboxTest, NothingReachesThePlayersFilesWhileItLives) {
    ReplayLibrary player(data());
    {
        PlaybackSandbox sandbox(&player);
        ReplayLibrary* lib = ReplayLibrary::current();
        ASSERT_NE(lib, nullptr);
        EXPECT_NE(lib, &player);
        EXPECT_EQ(sandbox.playerLibrary(), &player);
        ASSERT_EQ(lib->list().size(), 1u) << "the player's replays are shown";
        EXPECT_FALSE(lib->remove(kFile));
        EXPECT_FALSE(lib->rename(kFile, "mine"));
        EXPECT_TRUE(onDisk(kFile));
        EXPECT_FALSE(onDisk("mine.wrreplay"));
        const std::string part = std::string(kFile) + DurableFile::kPartSuffix;
        std::ofstream(data() / ReplayLibrary::kFolder / part) << "unfinished";
        lib->tidyUp(); // would remove the unfinished file and rank the replay no row lists
        EXPECT_TRUE(onDisk(part));
        EXPECT_TRUE(lib->highscores("LV0").empty());
        EXPECT_EQ(lib->runRecorded(run_), 0);
        EXPECT_EQ(lib->saveLastRun(), "");
        EXPECT_TRUE(lib->newClipPath(run_).empty());
        EXPECT_TRUE(lib->highscores("LV0").empty()) << "the run was not ranked";
        EXPECT_EQ(lib->list().size(), 1u) << "and not saved";
        writeAll();
        EXPECT_FALSE(std::filesystem::exists(analyticsFile()));
        EXPECT_EQ(captures_, 0);
        EXPECT_EQ(links_, 0);
    }
    EXPECT_EQ(ReplayLibrary::current(), &player) << "the player's library is back";
    writeAll();
    EXPECT_TRUE(std::filesystem::exists(analyticsFile()));
    EXPECT_EQ(captures_, 1);
    EXPECT_EQ(links_, 1);
    EXPECT_TRUE(player.remove(kFile));
    EXPECT_FALSE(onDisk(kFile));
}

TEST_F(PlaybackSandboxTest, AGameWithoutALibraryGetsNone) {
    PlaybackSandbox sandbox(nullptr);
    EXPECT_EQ(ReplayLibrary::current(), nullptr);
    writeAll();
    EXPECT_FALSE(std::filesystem::exists(analyticsFile()));
    EXPECT_EQ(captures_ + links_, 0);
}

} // namespace
} // namespace wr

// The demo played where there is no display: a whole crash run of the first level, a picture
// taken while the rider flies, and a summary for people with the run's numbers.
#include "app/Demo.h"
#include "core/EventDispatcher.h"
#include "platform/runtime/ProcessState.h"
#include "race/CurrentScoreListener.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wr {
namespace {

TEST(Demo, PlaysACrashRunSavesItsPictureAndSummarisesIt) {
    ProcessState::reset(); // as at a launch
    test::TempDir dir;
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.dataDir = (dir.path() / "data").string();
    auto report = dir.path() / "report.json";
    testing::internal::CaptureStdout();
    ASSERT_EQ(runDemo(o, report.string()), 0);
    std::string printed = testing::internal::GetCapturedStdout();

    auto picture = dir.path() / "data" / "screenshots" / "demo-crash.png";
    EXPECT_TRUE(std::filesystem::file_size(picture) > 0) << printed;
    EXPECT_NE(printed.find(picture.string()), std::string::npos) << printed;
    auto r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["scene"], "LV0");
    EXPECT_EQ(r["state"], "after_gameplay");
    EXPECT_GT(r["score"].get<int>(), 0);
    for (const char* line : {"level      Training Ground (LV0)",
                             "vehicle    Family Hatch (Standart)", "fractures", "gold       "})
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    // The installed game is run by its command's name; ./play exists only in the source tree.
    EXPECT_NE(printed.find("Run wreckride on a desktop"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("./play"), std::string::npos) << printed;
}

} // namespace
} // namespace wr

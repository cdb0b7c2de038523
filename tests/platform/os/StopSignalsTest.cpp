// The stop signals wait for the frame loop instead of ending the process, and programs the game
// starts do not inherit them held back.
#include "platform/os/StopSignals.h"
#include "platform/os/LinkOpener.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wr {
namespace {

TEST(StopSignals, EachStopSignalIsReceivedInsteadOfEndingTheProcess) {
    const std::pair<int, const char*> cases[] = {
        {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
    for (auto [signal, name] : cases) {
        SCOPED_TRACE(name);
        StopSignals stop;
        EXPECT_EQ(stop.received(), 0);
        ASSERT_EQ(raise(signal), 0); // held back: waits for received()
        EXPECT_EQ(stop.received(), signal);
        EXPECT_EQ(stop.received(), signal) << "kept once received";
        EXPECT_EQ(StopSignals::name(signal), name);
    }
}

TEST(StopSignals, ALinkOpenerStartsWithNoSignalHeldBack) {
    test::TempDir dir;
    auto record = dir.path() / "mask";
    auto fake = dir.write("bin/xdg-open",
                          "#!/bin/sh\ngrep SigBlk /proc/self/status > '" + record.string() + "'\n");
    ::chmod(fake.c_str(), 0755);
    StopSignals stop;
    XdgLinkOpener opener(fake.string(), true);
    ASSERT_TRUE(opener.open("https://flathub.org/apps", {"flathub.org"}));
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "SigBlk:\t0000000000000000\n");
}

} // namespace
} // namespace wr

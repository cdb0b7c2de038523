// The command line read on its own, before anything runs: what each option sets, and which
// mistakes end the launch with status 2.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wr {
namespace {

/// Parses `args` (after the program name) with the error output captured.
std::optional<int> parse(std::vector<std::string> args, CommandLine& cl) {
    args.insert(args.begin(), "wreckride");
    // These point into the strings of `args`, which must not grow from here on.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    // Both streams are captured because help, version and error texts would otherwise mix with the
    // test's own output. Each capture is ended before returning, since googletest allows only one
    // at a time per stream.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto status = parseCommandLine(static_cast<int>(argv.size()), argv.data(), cl);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return status;
}

// Each row pairs arguments with a predicate over the parsed result, so a row can check just the
// fields its options touch. The seed row uses 2^64 - 1, the largest unsigned 64-bit value, and its
// neighbour one higher is among the mistakes below.
TEST(CommandLine, EachOptionSetsWhatTheLaunchReads) {
    const struct {
        std::vector<std::string> args;
        std::function<bool(const CommandLine&)> holds;
        const char* what;
    } cases[] = {
        {{},
         [](const CommandLine& c) { return c.frames == -1 && !c.headless && !c.untilEnd; },
         "nothing given"},
        {{"--frames", "010"},
         [](const CommandLine& c) { return c.frames == 10; },
         "decimal frames"},
        {{"--seed", "18446744073709551615"},
         [](const CommandLine& c) { return c.launch.seed == 18446744073709551615ull; },
         "largest seed"},
        {{"--screenshot", "shot.png@42"},
         [](const CommandLine& c) {
             return c.launch.screenshotFile == "shot.png" && c.launch.screenshotFrame == 42;
         },
         "screenshot at a frame"},
        {{"--screenshot", "a@b/shot.png@7"},
         [](const CommandLine& c) {
             // Only the part after the last @ is the frame, so an @ in a folder name stays in the
             // path: "a@b/shot.png@7" gives "a@b/shot.png" and 7.
             return c.launch.screenshotFile == "a@b/shot.png" && c.launch.screenshotFrame == 7;
         },
         "the last @ names the frame"},
        {{"--headless", "--until-end", "--scene", "LV3", "--mute", "--ads", "skip"},
         [](const CommandLine& c) {
             return c.headless && c.untilEnd && c.launch.scene == "LV3" && c.launch.mute &&
                    c.launch.ads == "skip";
         },
         "switches"},
        {{"--data-dir", "/tmp/wr-data", "--report", "r.json"},
         [](const CommandLine& c) {
             return c.launch.dataDir == "/tmp/wr-data" && c.report == "r.json";
         },
         "folders"},
        {{"--edit"},
         [](const CommandLine& c) {
             // Without a file name --edit still chooses the scene "Editor", and giving --scene
             // beside it is refused as a mistake below.
             return c.edit && c.editFile.empty() && c.launch.scene == "Editor";
         },
         "the editor on a new level"},
        {{"--edit", "mine.json"},
         [](const CommandLine& c) { return c.edit && c.editFile == "mine.json"; },
         "the editor on a level file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object for each row keeps one row's options from satisfying the next one's
        // check.
        CommandLine cl;
        // No status means that the launch goes on; a number means that it ends there with that
        // status.
        EXPECT_EQ(parse(c.args, cl), std::nullopt);
        EXPECT_TRUE(c.holds(cl));
    }
}

// Help and version also end the launch, but with 0, so the caller must test whether a status is
// present and not whether it is nonzero.
TEST(CommandLine, MistakesEndTheLaunchAndHelpOrVersionEndItWell) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--frames", "-1"}, kBadCommandLine},
        {{"--frames", "0x10"}, kBadCommandLine},
        {{"--frames", "1000000001"}, kBadCommandLine},
        {{"--seed", "18446744073709551616"}, kBadCommandLine},
        {{"--data-dir", "relative/folder"}, kBadCommandLine},
        {{"--data-dir", ""}, kBadCommandLine},
        {{"--screenshot", "shot.png@soon"}, kBadCommandLine},
        {{"--ads", "always"}, kBadCommandLine},
        {{"--clock", "yesterday"}, kBadCommandLine},
        {{"--no-such-option"}, kBadCommandLine},
        {{"--edit", "--scene", "LV3"}, kBadCommandLine},
        {{"--help"}, 0},
        {{"--version"}, 0},
    };
    for (const auto& c : cases) {
        // Some rows hold a single argument, so the second is read only when there is one.
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        CommandLine cl;
        // An empty optional never equals a number, so a mistake that is let through fails here
        // even where 0 is expected.
        EXPECT_EQ(parse(c.args, cl), c.status);
    }
}

} // namespace
} // namespace wr

// The link opener hands only allowed https links to the opener program, each as exactly one
// argument; a fake xdg-open on PATH records what it was given.
#include "platform/os/LinkOpener.h"
#include "platform/runtime/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wr {
namespace {

// The hosts that the links in both tests are checked against.
const std::vector<std::string> kAllowed = {"flathub.org", "wreckride.example"};

/// Every call of the fake opener: its arguments, in order.
std::vector<std::vector<std::string>> calls(const std::filesystem::path& record) {
    // Read as binary, since the record holds NUL bytes between the arguments.
    std::ifstream in(record, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::vector<std::string>> out;
    std::string text = all.str();
    // Each call is "<count>\n" followed by its arguments, each ended by a NUL byte.
    size_t at = 0;
    // For "1\n" followed by a link and a NUL, the newline is at 1, the count is 1 and the argument
    // starts at 2. Count and NUL together show an argument split in two, or one with a newline
    // inside, as it really arrived.
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        int count = std::stoi(text.substr(at, nl - at));
        at = nl + 1;
        std::vector<std::string> args;
        for (int i = 0; i < count; ++i) {
            size_t end = text.find('\0', at);
            args.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        out.push_back(args);
    }
    return out;
}

TEST(LinkOpener, OnlyAllowedHttpsLinksReachXdgOpenEachAsOneArgument) {
    test::TempDir dir;
    auto record = dir.path() / "calls";
    auto fake =
        dir.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" >> '" + record.string() +
                                      "'\nprintf '%s\\0' \"$@\" >> '" + record.string() + "'\n");
    ::chmod(fake.c_str(), 0755);
    // The fake's directory goes first, so a search of PATH finds it before any installed xdg-open.
    // The rest of PATH stays usable.
    std::string path = fake.parent_path().string() + ":" + std::getenv("PATH");
    ::setenv("PATH", path.c_str(), 1);
    XdgLinkOpener opener("xdg-open", true);

    // Host names match in any letter case but must match whole: neither a longer name that starts
    // with an allowed one nor a user part before the @ passes. The NUL case passes its length, 20
    // characters up to the slash plus the NUL and the x, because a plain literal would end at the
    // NUL.
    struct Case {
        const char* what;
        std::string link;
        bool opened;
    } cases[] = {
        {"store page", "https://flathub.org/apps/com.wreckride.game", true},
        {"query and fragment", "https://wreckride.example/more?from=game&v=1#top", true},
        {"host in capitals", "https://FLATHUB.org/apps", true},
        {"javascript", "javascript:alert(1)", false},
        {"file", "file:///etc/passwd", false},
        {"plain http", "http://flathub.org/apps", false},
        {"host off the list", "https://evil.example/apps", false},
        {"allowed name as a prefix", "https://flathub.org.evil.example/", false},
        {"user before the host", "https://flathub.org@evil.example/", false},
        {"a port", "https://flathub.org:8443/", false},
        {"double quotes", "https://flathub.org/\"a\"", false},
        {"single quotes", "https://flathub.org/'a'", false},
        {"a space", "https://flathub.org/a b", false},
        {"a semicolon", "https://flathub.org/;touch /tmp/wr-pwned", false},
        {"command substitution", "https://flathub.org/$(touch /tmp/wr-pwned)", false},
        {"backticks", "https://flathub.org/`id`", false},
        {"a newline", "https://flathub.org/\nhttps://evil.example/", false},
        {"a leading dash", "--help", false},
        {"a dash before the link", "-https://flathub.org/", false},
        {"empty", "", false},
        {"a NUL byte", std::string("https://flathub.org/\0x", 22), false},
    };
    // Collects the opened links in order. Refused ones add nothing, so if one reached the fake
    // opener, the number of recorded calls would no longer match.
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        LogCapture::clear();
        EXPECT_EQ(opener.open(c.link, kAllowed), c.opened) << c.what;
        if (c.opened)
            expected.push_back(c.link);
        else
            EXPECT_TRUE(LogCapture::contains("link refused: ")) << c.what;
    }
    auto got = calls(record);
    // Stops here on a different count, since the loop indexes expected by the size of got.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], std::vector<std::string>{expected[i]}) << "call " << i;
}

// The newline in the link is logged as \x0A, so the text after it cannot pass for a log line of
// its own. The null opener applies the same check and records no refused link in opened().
// linkRefusal gives the reason alone, here for a host off the list.
TEST(LinkOpener, ARefusedLinkIsLoggedOnOneLine) {
    NullLinkOpener opener;
    LogCapture::clear();
    EXPECT_FALSE(opener.open("https://evil.example/\nfake line", kAllowed));
    EXPECT_TRUE(LogCapture::contains("link refused: \"https://evil.example/\\x0Afake line\": "
                                     "the link carries characters"));
    EXPECT_TRUE(opener.opened().empty());
    EXPECT_EQ(linkRefusal("https://evil.example/", kAllowed),
              "the host \"evil.example\" is not on the list of allowed hosts");
}

} // namespace
} // namespace wr

/*
 * Checks a link against fixed rules and a host list, then passes it to the installed opener.
 * open() calls linkRefusal() first and reaches the virtual launch() only when the reason comes
 * back empty, so both launch() versions here work on links that already passed. The installed
 * opener sits in one process-wide slot, which current() reads and setCurrent() swaps.
 */
#include "platform/os/LinkOpener.h"

#include "platform/runtime/Log.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <thread>

extern char** environ;

namespace wr {
namespace {

constexpr std::string_view kScheme = "https://";
constexpr size_t kLongestLink = 2048;
/// URL characters a link may carry: letters, digits and these. Quotes, spaces, `$`, `;`,
/// parentheses, backslashes and control characters are refused.
constexpr std::string_view kAllowedPunctuation = "-._~:/?#[]@&=+,%";

bool allowedCharacter(char c) {
    // isalnum() is undefined for negative values, which a plain char may hold, so the cast comes
    // first.
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || kAllowedPunctuation.find(c) != std::string_view::npos;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

/// The link as one printable line for the log.
std::string printable(std::string_view link) {
    std::string out;
    for (char c : link.substr(0, kLongestLink)) {
        auto u = static_cast<unsigned char>(c);
        // The backslash is escaped too, so an escape in the log always stands for a real byte: a
        // newline becomes \x0A and a backslash \x5C.
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}

std::unique_ptr<LinkOpener>& currentOpener() {
    // Built on first use and never null afterwards, because setCurrent() ignores a null opener;
    // current() relies on this when it dereferences the slot.
    static std::unique_ptr<LinkOpener> opener = std::make_unique<NullLinkOpener>();
    return opener;
}

} // namespace

std::string linkRefusal(std::string_view link, const std::vector<std::string>& allowedHosts) {
    if (link.empty()) return "the link is empty";
    if (link.size() > kLongestLink) return "the link is too long";
    if (!std::all_of(link.begin(), link.end(), allowedCharacter))
        return "the link carries characters a link may not carry";
    if (link.substr(0, kScheme.size()) != kScheme) return "only https links are opened";
    std::string_view rest = link.substr(kScheme.size());
    // Without a delimiter find_first_of() gives npos and the whole rest is taken; "Host/a?b" gives
    // "Host".
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find_first_of("@:[]") != std::string_view::npos)
        return "the link names a user or a port";
    std::string host = lower(authority);
    for (const std::string& allowed : allowedHosts)
        if (!allowed.empty() && host == lower(allowed)) return {};
    return "the host \"" + host + "\" is not on the list of allowed hosts";
}

bool LinkOpener::open(std::string_view link, const std::vector<std::string>& allowedHosts) {
    if (std::string why = linkRefusal(link, allowedHosts); !why.empty()) {
        logWarning("link refused: \"" + printable(link) + "\": " + why);
        return false;
    }
    return launch(std::string(link));
}

LinkOpener& LinkOpener::current() {
    return *currentOpener();
}

std::unique_ptr<LinkOpener> LinkOpener::setCurrent(std::unique_ptr<LinkOpener> opener) {
    // After the swap the parameter owns the replaced opener, so references from current() to it
    // last only as long as the caller keeps the result.
    if (opener) std::swap(currentOpener(), opener);
    return opener;
}

bool XdgLinkOpener::launch(const std::string& link) {
    std::vector<char*> argv{program_.data(), const_cast<char*>(link.c_str()), nullptr};
    pid_t pid = 0;
    // The game holds its stop signals back for the frame loop; the opener must not inherit that.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    // The error number is the return value, not errno.
    int err = posix_spawnp(&pid, program_.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        logError("cannot open the link: " + program_ + " did not start (" + std::strerror(err) +
                 ")");
        return false;
    }
    log("opening link " + link);
    if (waitForExit_)
        waitpid(pid, nullptr, 0);
    else
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

bool NullLinkOpener::launch(const std::string& link) {
    log("link not opened (no desktop): " + link);
    opened_.push_back(link);
    return true;
}

} // namespace wr

/*
 * Finds the per-user folders from the environment, falling back to the home folder, and derives
 * the settings path from them. An empty path means that no place is known, and it is passed on
 * rather than replaced by a relative one.
 */
#include "platform/settings/DataDir.h"

#include "platform/runtime/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace wr {
namespace {

constexpr const char* kAppFolder = "wreckride";
constexpr const char* kSettingsFile = "settings.sqlite3";

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no fixed limit, hence the fallback size.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, so `found` must be tested too. pw_dir
    // points into `buf`; the returned path takes its own copy.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && pw.pw_dir &&
        *pw.pw_dir)
        return pw.pw_dir;
    return {};
}

struct FolderRule {
    const char* variable;
    const char* underHome;
};

FolderRule ruleOf(UserFolder kind) {
    switch (kind) {
    case UserFolder::Config:
        return {"XDG_CONFIG_HOME", ".config"};
    case UserFolder::State:
        return {"XDG_STATE_HOME", ".local/state"};
    case UserFolder::Data:
        break;
    }
    return {"XDG_DATA_HOME", ".local/share"};
}

} // namespace

std::filesystem::path userFolder(UserFolder kind) {
    const FolderRule rule = ruleOf(kind);
    if (const char* xdg = std::getenv(rule.variable); xdg && *xdg) {
        std::filesystem::path base(xdg);
        // A relative value falls through to the default under the home folder.
        if (base.is_absolute()) return base / kAppFolder;
    }
    std::filesystem::path home = homeDirectory();
    if (home.empty()) return {};
    return home / rule.underHome / kAppFolder;
}

std::filesystem::path dataDirectory(std::string_view overrideDir) {
    if (!overrideDir.empty()) return std::filesystem::path(overrideDir);
    return userFolder(UserFolder::Data);
}

std::filesystem::path settingsFileIn(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec)
        logError("settings: cannot create the data folder " + dataDir.string() + " (" +
                 ec.message() + ")");
    return dataDir / kSettingsFile;
}

} // namespace wr

/*
 * Forwards capture requests to one process-wide handler and resolves paths under the data
 * directory. The handler and the configured directory are function-local statics shared by all
 * callers, so configure() has to run before a directory from the launch options shows in the
 * paths.
 */
#include "platform/ui/ScreenCapture.h"

#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"
#include "platform/settings/DataDir.h"

namespace wr {
namespace {

ScreenCapture::Handler& handler() {
    static ScreenCapture::Handler h;
    return h;
}

std::string& configuredDir() {
    static std::string d;
    return d;
}

} // namespace

bool ScreenCapture::request(const std::filesystem::path& path) {
    if (handler()) return handler()(path);
    log("screenshot requested: " + path.string() + " (no renderer to capture it)");
    return false;
}

// The swap leaves the old handler in the parameter, so a caller can keep it and install it again
// later.
ScreenCapture::Handler ScreenCapture::setHandler(Handler h) {
    std::swap(handler(), h);
    return h;
}

void ScreenCapture::configure(const LaunchOptions& options) {
    configuredDir() = options.dataDir;
}

std::filesystem::path ScreenCapture::dataDirectory() {
    return wr::dataDirectory(configuredDir());
}

std::filesystem::path ScreenCapture::insideDataDirectory(const std::string& relative) {
    std::filesystem::path rel(relative);
    bool escapes = relative.empty() || rel.is_absolute() || rel.has_root_name();
    // Compares whole path components: "a/../b" is refused although it would stay inside, while
    // "a..b" passes.
    for (auto& part : rel)
        if (part == "..") escapes = true;
    if (escapes) {
        logError("\"" + relative + "\" is not a folder inside the data directory");
        return {};
    }
    std::filesystem::path base = dataDirectory();
    if (base.empty()) {
        logError("\"" + relative + "\": no data directory is known (set XDG_DATA_HOME or HOME, " +
                 "or pass --data-dir)");
        return {};
    }
    return base / rel;
}

} // namespace wr

/*
 * Replaces the engine clock at start with one of fixed step, settles the output folder, then
 * counts game time in each update to decide when to request a picture.
 */
#include "effects/chupscreen.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/ui/ScreenCapture.h"

#include <cstdio>

namespace wr {
namespace {
constexpr const char* kDefaultFolder = "ScreenshotFolder";
} // namespace

std::string chupscreen::shotFileName(long frame) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04ld shot.png", frame);
    return buf;
}

void chupscreen::onStart() {
    if (frameRate > 0)
        engine().setClock(std::make_unique<FixedClock>(1.0 / frameRate));
    else
        logWarning("chupscreen: frameRate must be above 0; the frame rate is left as it is");
    folderPath_ = ScreenCapture::insideDataDirectory(folder);
    // An empty path means the configured folder was not accepted, so the default one is used
    // instead.
    if (folderPath_.empty()) folderPath_ = ScreenCapture::insideDataDirectory(kDefaultFolder);
    std::error_code ec;
    std::filesystem::create_directories(folderPath_, ec);
    if (ec) logError("chupscreen: cannot create " + shotFolder().string() + ": " + ec.message());
    engine().dontDestroyOnLoad(gameObject());
}

void chupscreen::onUpdate() {
    // Tested before this frame's time is added: with 1 s frames and timechup 5, the counter reads
    // 6 at the seventh update, which takes the first picture.
    if (countimechup > timechup) {
        ScreenCapture::request(shotFolder() / shotFileName(engine().time().frameCount));
        countimechup = 0;
    }
    countimechup += engine().time().deltaTime;
}

WR_REGISTER_COMPONENT(chupscreen);

} // namespace wr

/*
 * Replaces the running game's replay library, analytics, link opener and screenshot handler for as
 * long as the object lives, keeping the player's own ones to put back at the end.
 */
#include "replay/PlaybackSandbox.h"

#include "platform/analytics/AnalyticsService.h"
#include "platform/os/LinkOpener.h"
#include "platform/runtime/Log.h"
#include "replay/ReplayLibrary.h"

namespace wr {
namespace {

constexpr const char* kWhy = "a replay is playing";

} // namespace

PlaybackSandbox::PlaybackSandbox(ReplayLibrary* playerLibrary) : playerLibrary_(playerLibrary) {
    if (playerLibrary_) library_ = std::make_unique<ReplayLibrary>(playerLibrary_->dataDir(), kWhy);
    playerAnalytics_ = AnalyticsService::setCurrent(std::make_unique<NullAnalytics>());
    playerLinks_ = LinkOpener::setCurrent(std::make_unique<NullLinkOpener>());
    playerCapture_ = ScreenCapture::setHandler([](const std::filesystem::path& path) {
        logError("screenshot " + path.string() + " refused: " + kWhy);
        return false;
    });
}

PlaybackSandbox::~PlaybackSandbox() {
    // This runs before the members are destroyed, so the player's library is made current while
    // the sandbox's one still exists.
    if (playerLibrary_) playerLibrary_->makeCurrent();
    AnalyticsService::setCurrent(std::move(playerAnalytics_));
    LinkOpener::setCurrent(std::move(playerLinks_));
    ScreenCapture::setHandler(std::move(playerCapture_));
}

} // namespace wr

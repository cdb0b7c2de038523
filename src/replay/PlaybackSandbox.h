#pragma once
// What a replay watched inside the running game may reach: nothing of the player's. While a
// sandbox lives, the replay library is a read-only view of the player's (replays, highscores
// and clips are listed but never written), analytics events are dropped, screenshots are
// refused and links open nothing. The viewer gives the run its own copy of the settings.
#include "platform/ui/ScreenCapture.h"

#include <memory>

namespace wr {

class AnalyticsService;
class LinkOpener;
class ReplayLibrary;

class PlaybackSandbox {
  public:
    /// Swaps the sandbox in for the services of the running game; `playerLibrary` is the
    /// player's replay library (none in a game without a data folder).
    explicit PlaybackSandbox(ReplayLibrary* playerLibrary);
    /// Puts the player's services back.
    ~PlaybackSandbox();
    PlaybackSandbox(const PlaybackSandbox&) = delete;
    PlaybackSandbox& operator=(const PlaybackSandbox&) = delete;

    /// The player's own library, for what the viewer does at the player's own request.
    ReplayLibrary* playerLibrary() const { return playerLibrary_; }

  private:
    ReplayLibrary* playerLibrary_;
    std::unique_ptr<ReplayLibrary> library_;
    std::unique_ptr<AnalyticsService> playerAnalytics_;
    std::unique_ptr<LinkOpener> playerLinks_;
    ScreenCapture::Handler playerCapture_;
};

} // namespace wr

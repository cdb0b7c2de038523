#pragma once
// Crash clips: the seconds of a replay around its hardest hit (or a marked stretch) as an
// animated WebP of 640x360 at 30 frames a second, drawn headless and encoded off the frame
// thread.
#include "replay/Replay.h"

#include <vector>

namespace wr {

class CrashClip {
  public:
    static constexpr int kWidth = 640, kHeight = 360, kFps = 30;
    /// Seconds of the default clip before and after the hardest hit.
    static constexpr double kBefore = 2, kAfter = 4;

    /// A stretch of a replay in its own seconds (sums of the recorded frame times).
    struct Window {
        double from = 0, to = 0;
        /// Frames of the clip.
        int frames() const;
    };

    /// The default stretch: around the frame where the score jumps the most (a run's hardest
    /// hit breaks the most bones at once), kept inside the run.
    static Window aroundHardestHit(const Replay& replay, const std::vector<int32_t>& scoreByFrame);
};

} // namespace wr

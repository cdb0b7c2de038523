#pragma once
// --export-clip OUT with --replay FILE: the replay's crash clip written headless.
#include "platform/runtime/Launch.h"
#include "replay/CrashClip.h"

#include <string>

namespace wr {

/// Writes the clip of `replayFile` to `out` (an animated WebP); `window.to` <= 0 picks the
/// seconds around the hardest hit. Returns the reason when it cannot, empty when written.
std::string exportClip(const std::string& replayFile, const std::string& out,
                       const LaunchOptions& base, CrashClip::Window window = {});

} // namespace wr

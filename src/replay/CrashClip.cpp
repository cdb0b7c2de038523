/*
 * Finds the largest score rise between neighbouring frames, converts that frame to replay seconds
 * and places a window around it. Of equal rises the earliest wins.
 */
#include "replay/CrashClip.h"

#include <algorithm>
#include <cmath>

namespace wr {

int CrashClip::Window::frames() const {
    return std::max(0, static_cast<int>(std::lround((to - from) * kFps)));
}

CrashClip::Window CrashClip::aroundHardestHit(const Replay& replay,
                                              const std::vector<int32_t>& scoreByFrame) {
    size_t hit = 0;
    int32_t biggest = 0;
    for (size_t i = 1; i < scoreByFrame.size(); ++i)
        if (scoreByFrame[i] - scoreByFrame[i - 1] > biggest) {
            biggest = scoreByFrame[i] - scoreByFrame[i - 1];
            hit = i;
        }
    double total = replay.seconds(), at = 0;
    for (size_t i = 0; i <= hit && i < replay.frameTimes.size(); ++i)
        at += replay.frameTimes[i];
    if (biggest == 0) at = total; // no hit: the end of the run
    double length = kBefore + kAfter;
    // A hit at 11 s of a 12 s run would start at 9, but is moved back to 6 to keep the full six
    // seconds.
    double from = std::clamp(at - kBefore, 0.0, std::max(0.0, total - length));
    return {from, std::min(total, from + length)};
}

} // namespace wr

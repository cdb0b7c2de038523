/*
 * Turns elapsed real seconds into whole 48 kHz frames and pulls them from the mixer in chunks;
 * open() has to come first, since advance() does nothing without a mixer.
 */
#include "platform/audio/SilentAudioOutput.h"

#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

constexpr int kChunkFrames = 1024;

} // namespace

bool SilentAudioOutput::open(Mixer& mixer) {
    mixer_ = &mixer;
    scratch_.assign(size_t(kChunkFrames) * Mixer::kChannels, 0.0f);
    return true;
}

void SilentAudioOutput::advance(double realSeconds) {
    if (!mixer_ || !(realSeconds > 0)) return;
    pendingFrames_ += realSeconds * Mixer::kSampleRate;
    // A tiny tolerance so that 1/60 s gives exactly 800 frames despite rounding.
    auto frames = long(std::floor(pendingFrames_ + 1e-6));
    // The tolerance can count a frame not quite reached; the clamp drops the tiny negative
    // remainder that leaves.
    pendingFrames_ = std::max(0.0, pendingFrames_ - double(frames));
    lastPeak_ = 0;
    while (frames > 0) {
        // 0.1 s is 4800 frames: four chunks of 1024, then 704.
        int n = int(std::min<long>(frames, kChunkFrames));
        mixer_->render(scratch_.data(), n);
        for (int i = 0; i < n * Mixer::kChannels; ++i)
            lastPeak_ = std::max(lastPeak_, std::fabs(scratch_[size_t(i)]));
        if (capture_)
            capture_->insert(capture_->end(), scratch_.begin(),
                             scratch_.begin() + n * Mixer::kChannels);
        frames -= n;
    }
}

} // namespace wr

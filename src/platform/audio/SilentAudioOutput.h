#pragma once
// The output of headless and muted runs: mixes into a scratch buffer by the real frame time,
// so clip lengths, isPlaying and rate limits run exactly as with a sound device.
#include "platform/audio/AudioOutput.h"

#include <vector>

namespace wr {

class SilentAudioOutput : public AudioOutput {
  public:
    bool open(Mixer& mixer) override;
    /// Mixes the frames that `realSeconds` of output take (fractions carry over).
    void advance(double realSeconds) override;
    bool silent() const override { return true; }
    const char* name() const override { return "silent"; }
    /// Largest absolute sample of the last advance (tests check what would have been heard).
    float lastPeak() const { return lastPeak_; }
    /// Appends every mixed frame (interleaved stereo) to `samples` from now on; null stops.
    void setCapture(std::vector<float>* samples) { capture_ = samples; }

  private:
    Mixer* mixer_ = nullptr;
    double pendingFrames_ = 0;
    float lastPeak_ = 0;
    std::vector<float> scratch_;
    std::vector<float>* capture_ = nullptr;
};

} // namespace wr

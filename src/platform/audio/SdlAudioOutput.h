#pragma once
// The sound device through SDL2: 48 kHz float stereo, pulled by SDL's audio thread.
#include "platform/audio/AudioOutput.h"

#include <cstdint>

namespace wr {

class SdlAudioOutput : public AudioOutput {
  public:
    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    /// Closes the device (the audio thread stops before this returns).
    ~SdlAudioOutput() override;
    /// Opens the default device; false (with a warning line) when there is none.
    bool open(Mixer& mixer) override;
    bool silent() const override { return device_ == 0; }
    const char* name() const override { return "sdl"; }

  private:
    uint32_t device_ = 0;
    bool subsystem_ = false;
};

} // namespace wr

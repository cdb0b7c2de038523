#pragma once
// What the game keeps of a playing sound: its voice id. Safe to keep after the sound ended
// or the engine went away (every call then does nothing).
#include "platform/audio/Mixer.h"

namespace wr {

/// How to play a clip: the package defaults are no loop, no delay, volume 1 and pitch 1.
struct SoundOptions {
    bool loop = false;
    float delay = 0;  ///< seconds before it starts
    float volume = 1; ///< 0..1, times the bus volume
    float pitch = 1;  ///< speed and pitch; 0.5 plays an octave down and twice as long
};

class SoundHandle {
  public:
    SoundHandle() = default;
    explicit SoundHandle(VoiceId id) : id_(id) {}
    VoiceId id() const { return id_; }
    /// True when a sound was started (it may have ended since).
    explicit operator bool() const { return id_ != 0; }
    /// True while the sound waits for its delay or plays.
    bool isPlaying() const;
    /// Seconds into the clip.
    double time() const;
    /// Stops the sound (nothing when it has ended).
    void stop() const;
    bool operator==(const SoundHandle&) const = default;

  private:
    VoiceId id_ = 0;
};

} // namespace wr

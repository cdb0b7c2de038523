#pragma once
// Our software mixer: voices of decoded clips summed into 48 kHz float stereo. The audio
// device's thread calls render(); the game's thread starts and changes voices. Every call
// holds one mutex for a short, bounded time.
#include "platform/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace wr {

/// Output groups with their own gain: the music, the sound effects, and plain audio sources.
enum class AudioBus { Music = 0, Effects = 1, Sources = 2 };
constexpr int kAudioBusCount = 3;

/// Identifies a voice; unique in the process, 0 means none.
using VoiceId = uint64_t;

struct VoiceParams {
    bool loop = false;
    float delay = 0;  ///< seconds of output before the clip starts
    float volume = 1; ///< 0..1
    float pitch = 1;  ///< playback speed; 0.5 is an octave down and twice as long
    AudioBus bus = AudioBus::Effects;
};

class Mixer {
  public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kMaxVoices = 64;
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;
    /// The sum of all voices is scaled by this before the limiter: room for a few loud voices.
    static constexpr float kHeadroom = 0.7f;
    /// Output below this level passes unchanged; above it the limiter bends the peaks
    /// smoothly towards the ceiling, which they never reach.
    static constexpr float kLimiterKnee = 0.6f;
    /// -1 dBFS: the master never goes above it, leaving room for the converters after it.
    static constexpr float kLimiterCeiling = 0.89f;

    /// Starts `clip`; when every voice is busy the oldest non-music voice gives way.
    /// Returns 0 for a null or empty clip.
    VoiceId play(AudioClipRef clip, VoiceParams params);
    void stop(VoiceId id);
    void stopBus(AudioBus bus);
    void stopAll();
    /// Holds or releases one voice.
    void setVoicePaused(VoiceId id, bool paused);
    void setVolume(VoiceId id, float volume);
    /// Every voice playing (or waiting to play) the clip called `clipName` gets `volume`.
    void setClipVolume(std::string_view clipName, float volume);
    void setPitch(VoiceId id, float pitch);
    void setLoop(VoiceId id, bool loop);
    /// Halts or resumes the whole output (voices keep their place).
    void setPaused(bool paused);
    bool paused() const;
    void setBusGain(AudioBus bus, float gain);
    float busGain(AudioBus bus) const;

    /// True while the voice waits for its delay or plays (also while held).
    bool isPlaying(VoiceId id) const;
    /// Seconds into the clip of a voice (0 when it has ended).
    double position(VoiceId id) const;
    size_t voiceCount() const;

    /// Writes `frames` interleaved stereo frames to `out` and moves every voice on.
    void render(float* out, int frames);

    /// Pitch limited to what the mixer plays.
    static float clampPitch(float pitch);
    /// The soft limiter on one output sample: the identity up to the knee, then a curve with
    /// the same slope there that approaches ±kLimiterCeiling and never passes it.
    static float softLimit(float sample);

  private:
    struct Voice {
        VoiceId id = 0;
        AudioClipRef clip;
        VoiceParams params;
        double step = 1;       // clip frames per output frame
        double position = 0;   // in clip frames
        int64_t delayLeft = 0; // output frames
        bool paused = false;
        bool ended = false;
    };
    Voice* findLocked(VoiceId id);
    const Voice* findLocked(VoiceId id) const;
    void updateStep(Voice& v);
    void mixVoice(Voice& v, float* out, int frames, float gain);
    /// Moves a voice on by `frames` exactly as mixing would, calling `emit(frame, i0, frac)`
    /// for each frame it sounds (clip frame `i0`, `frac` of the way to the next).
    template <class Emit> void walkVoice(Voice& v, int frames, Emit emit);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::array<float, kAudioBusCount> busGain_{1, 1, 1};
    bool paused_ = false;
};

} // namespace wr

#pragma once
// A plain audio source on an object: one clip with its volume, pitch and loop flag, plus
// one-shots layered over it. It stops when its object is deactivated or destroyed.
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundHandle.h"
#include "platform/runtime/Component.h"

#include <string>
#include <vector>

namespace wr {

template <class T> class TypeBuilder;

class AudioSource : public Component {
  public:
    std::string clip; ///< name of the clip in the sounds folder ("" = none)
    float volume = 1; ///< 0..1
    float pitch = 1;  ///< playback speed
    bool loop = false;
    bool playOnAwake = true; ///< plays each time the source becomes enabled
    bool mute = false;       ///< keeps playing, unheard

    static void reflect(TypeBuilder<AudioSource>& t);

    /// Uses a loaded clip instead of the named one.
    void setClip(AudioClipRef c);
    /// The clip Play() uses: the one set, else the named one (loaded on first use).
    AudioClipRef clipRef();
    /// Plays the clip from its start (stopping the previous play, not the one-shots); a
    /// disabled source refuses with a warning.
    void Play();
    /// Plays `c` once over whatever plays, at volume × `volumeScale`.
    void PlayOneShot(const AudioClipRef& c, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// True while the clip or a one-shot plays (also while paused).
    bool isPlaying() const;
    /// Seconds into the clip.
    double time() const { return main_.time(); }

    void onEnable() override;
    void onDisable() override { Stop(); }
    void onDestroy() override { Stop(); }
    void onUpdate() override;

  private:
    float heardVolume() const { return mute ? 0.0f : volume; }
    bool canPlay() const;
    void prune();

    AudioClipRef clipRef_;
    SoundHandle main_;
    std::vector<SoundHandle> oneShots_;
    std::vector<float> oneShotScales_;
    float appliedVolume_ = -1;
    float appliedPitch_ = -1;
    bool appliedLoop_ = false;
};

} // namespace wr

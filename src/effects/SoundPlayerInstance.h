#pragma once
// A pooled player object: one audio source that plays a clip once (and then goes back to
// its pool by itself) or loops it.
#include "effects/SoundPlaySettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Component.h"

#include <cstdint>
#include <memory>

namespace wr {

template <class T> class TypeBuilder;
class SoundPlayerPool;

class SoundPlayerInstance : public Component {
  public:
    /// Extra real seconds a one-shot keeps its player after the clip ends.
    static constexpr float kReturnMargin = 0.5f;

    Ref<AudioSource> audioSource; ///< the audio source on the same object

    static void reflect(TypeBuilder<SoundPlayerInstance>& t);

    /// Plays `clip` once with `s`; the player returns to its pool after the clip's length
    /// divided by the pitch plus kReturnMargin seconds of real time.
    void PlaySoundOnce(const AudioClipRef& clip, SoundPlaySettings s);
    /// Loops `clip` with `s`; the player stays out of the pool.
    void PlaySoundLoop(const AudioClipRef& clip, SoundPlaySettings s);

    // ---- pooled-object moments ----
    /// The pool made this player: it becomes active.
    void Create();
    /// The pool took the player back: it becomes inactive (its source stops).
    void OnPush();
    /// The pool refused the player: logged and destroyed.
    void FailedPush();
    /// Returns the player to the pool it came from.
    void Push();
    void setPool(std::weak_ptr<SoundPlayerPool> pool) { pool_ = std::move(pool); }

  private:
    bool hasSource() const;

    std::weak_ptr<SoundPlayerPool> pool_;
    uint64_t playSerial_ = 0; // a later play cancels the return scheduled by an earlier one
};

} // namespace wr

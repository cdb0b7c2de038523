/*
 * Plays one clip through its audio source and arranges its own return to the pool. A one-shot
 * schedules a Push by timer, a loop schedules none. Both raise playSerial_, the number by which a
 * pending timer tells whether it still belongs to the current play.
 */
#include "effects/SoundPlayerInstance.h"

#include "core/CoroutineManager.h"
#include "effects/SoundPlayerPool.h"
#include "platform/audio/Mixer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"

namespace wr {

void SoundPlayerInstance::reflect(TypeBuilder<SoundPlayerInstance>& t) {
    t.field("audioSource", &SoundPlayerInstance::audioSource);
}

bool SoundPlayerInstance::hasSource() const {
    if (audioSource) return true;
    logError(gameObject().path() + ": SoundPlayerInstance has no audioSource");
    return false;
}

void SoundPlayerInstance::PlaySoundOnce(const AudioClipRef& clip, SoundPlaySettings s) {
    if (!clip || !hasSource()) return;
    audioSource->loop = false;
    audioSource->volume = s.volume;
    audioSource->pitch = s.pitch;
    audioSource->PlayOneShot(clip);
    // The pitch the mixer really plays, so an impossible pitch cannot keep the player forever.
    float returnDelay = float(clip->length() / Mixer::clampPitch(s.pitch)) + kReturnMargin;
    uint64_t serial = ++playSerial_;
    Ref<SoundPlayerInstance> self(this);
    CoroutineManager::instance()->RunAction(
        [self, serial] {
            // During the delay the player may have been destroyed, or given a newer play that this
            // older timer would cut short.
            if (self && self->playSerial_ == serial) self->Push();
        },
        returnDelay);
}

void SoundPlayerInstance::PlaySoundLoop(const AudioClipRef& clip, SoundPlaySettings s) {
    if (!clip || !hasSource()) return;
    ++playSerial_;
    audioSource->loop = true;
    audioSource->volume = s.volume;
    audioSource->pitch = s.pitch;
    audioSource->setClip(clip);
    audioSource->Play();
}

void SoundPlayerInstance::Create() {
    gameObject().setActive(true);
}

void SoundPlayerInstance::OnPush() {
    gameObject().setActive(false);
}

void SoundPlayerInstance::FailedPush() {
    logWarning("Failed push!");
    engine().destroy(gameObject());
}

void SoundPlayerInstance::Push() {
    auto pool = pool_.lock();
    // The pool is held weakly, so it may be gone by now. That case and a full group both end in
    // FailedPush.
    if (!pool || !pool->push(*this)) FailedPush();
}

WR_REGISTER_COMPONENT(SoundPlayerInstance);

} // namespace wr

/*
 * Plays one main clip and any number of one-shots on the Sources bus and keeps handles to their
 * voices. Play and PlayOneShot start voices with the current fields, and onUpdate passes later
 * field changes on to them. The applied values record what was last sent, so unchanged frames cost
 * no mixer calls. oneShots_ and oneShotScales_ run in parallel: an index must mean the same sound
 * in both.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"

namespace wr {

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop);
}

// Copying the name into `clip` makes clipRef accept this reference; assigning another name to
// `clip` later drops it.
void AudioSource::setClip(AudioClipRef c) {
    clipRef_ = std::move(c);
    clip = clipRef_ ? clipRef_->name : std::string();
}

AudioClipRef AudioSource::clipRef() {
    if (clipRef_ && clipRef_->name == clip) return clipRef_;
    clipRef_.reset();
    auto* a = AudioSystem::find();
    // A failed load leaves the reference null, so the next call tries again.
    if (!clip.empty() && a) clipRef_ = a->loadClip(clip);
    return clipRef_;
}

bool AudioSource::canPlay() const {
    if (isActiveAndEnabled()) return true;
    // A disabled source stops its sounds and could never stop one started now.
    logWarning(gameObject().path() + ": cannot play a disabled audio source");
    return false;
}

void AudioSource::Play() {
    // The old voice stops before any check, so Play on a disabled source or with a missing clip
    // still ends the previous play.
    main_.stop();
    main_ = {};
    if (!canPlay()) return;
    auto* a = AudioSystem::find();
    AudioClipRef c = clipRef();
    if (!a || !c) return;
    main_ = a->playOnBus(c, {loop, 0, heardVolume(), pitch}, AudioBus::Sources);
    appliedVolume_ = heardVolume();
    appliedPitch_ = pitch;
    appliedLoop_ = loop;
}

void AudioSource::PlayOneShot(const AudioClipRef& c, float volumeScale) {
    auto* a = AudioSystem::find();
    if (!a || !c || !canPlay()) return;
    // Finished one-shots are dropped here, which keeps the lists from growing with every shot.
    prune();
    oneShots_.push_back(
        a->playOnBus(c, {false, 0, heardVolume() * volumeScale, pitch}, AudioBus::Sources));
    oneShotScales_.push_back(volumeScale);
    appliedVolume_ = heardVolume();
    appliedPitch_ = pitch;
}

void AudioSource::Stop() {
    main_.stop();
    main_ = {};
    for (auto& s : oneShots_)
        s.stop();
    oneShots_.clear();
    oneShotScales_.clear();
}

void AudioSource::Pause() {
    if (auto* a = AudioSystem::find()) {
        a->mixer().setVoicePaused(main_.id(), true);
        for (auto& s : oneShots_)
            a->mixer().setVoicePaused(s.id(), true);
    }
}

void AudioSource::UnPause() {
    if (auto* a = AudioSystem::find()) {
        a->mixer().setVoicePaused(main_.id(), false);
        for (auto& s : oneShots_)
            a->mixer().setVoicePaused(s.id(), false);
    }
}

bool AudioSource::isPlaying() const {
    // The main voice and the one-shots count alike, so a source whose clip has ended still reports
    // playing while a one-shot lasts.
    if (main_.isPlaying()) return true;
    for (auto& s : oneShots_)
        if (s.isPlaying()) return true;
    return false;
}

void AudioSource::prune() {
    // Runs backwards so that erasing an entry shifts only those already visited.
    for (size_t i = oneShots_.size(); i-- > 0;)
        if (!oneShots_[i].isPlaying()) {
            oneShots_.erase(oneShots_.begin() + long(i));
            oneShotScales_.erase(oneShotScales_.begin() + long(i));
        }
}

void AudioSource::onEnable() {
    if (playOnAwake) Play();
}

void AudioSource::onUpdate() {
    // Field changes made while playing reach the voices once a frame.
    if (heardVolume() == appliedVolume_ && pitch == appliedPitch_ && loop == appliedLoop_) return;
    auto* a = AudioSystem::find();
    if (!a) return;
    Mixer& m = a->mixer();
    m.setVolume(main_.id(), heardVolume());
    m.setPitch(main_.id(), pitch);
    // Only the main voice takes the loop flag; one-shots are started without looping and stay so.
    m.setLoop(main_.id(), loop);
    for (size_t i = 0; i < oneShots_.size(); ++i) {
        // Each one-shot keeps its own scale: at volume 0.5 and scale 0.5 it is set to 0.25. Muting
        // sends 0 while the voice plays on.
        m.setVolume(oneShots_[i].id(), heardVolume() * oneShotScales_[i]);
        m.setPitch(oneShots_[i].id(), pitch);
    }
    appliedVolume_ = heardVolume();
    appliedPitch_ = pitch;
    appliedLoop_ = loop;
}

WR_REGISTER_COMPONENT(AudioSource);

} // namespace wr

/*
 * Forwards each static call to the AudioSystem that AudioSystem::find() returns at that moment. No
 * pointer or setting is kept here, so a volume, listener or pause sent before a system exists is
 * lost and not replayed later. Queries still answer without a system: the volume getters give 0
 * and isPaused() gives false.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSystem.h"

namespace wr {

AudioClipRef Audio::loadClip(std::string_view name) {
    auto* a = AudioSystem::find();
    return a ? a->loadClip(name) : nullptr;
}

SoundHandle Audio::playEffect(std::string_view name, const SoundOptions& options) {
    auto* a = AudioSystem::find();
    return a ? a->playEffect(name, options) : SoundHandle{};
}

SoundHandle Audio::playEffect(const AudioClipRef& clip, const SoundOptions& options) {
    auto* a = AudioSystem::find();
    return a ? a->playEffect(clip, options) : SoundHandle{};
}

void Audio::stopAllEffects() {
    if (auto* a = AudioSystem::find()) a->stopAllEffects();
}

// Goes straight to the mixer, which picks voices by clip name. Only voices that exist at this
// moment change; a later playEffect() brings the volume of its own options.
void Audio::setEffectVolume(std::string_view name, float volume) {
    if (auto* a = AudioSystem::find()) a->mixer().setClipVolume(name, volume);
}

SoundHandle Audio::playMusic(std::string_view name, float volume, bool loop) {
    auto* a = AudioSystem::find();
    return a ? a->playMusic(name, volume, loop) : SoundHandle{};
}

void Audio::stopMusic() {
    if (auto* a = AudioSystem::find()) a->stopMusic();
}

void Audio::stopAll() {
    if (auto* a = AudioSystem::find()) a->stopAll();
}

void Audio::pauseAll() {
    if (auto* a = AudioSystem::find()) a->pauseAll();
}

void Audio::resumeAll() {
    if (auto* a = AudioSystem::find()) a->resumeAll();
}

bool Audio::isPaused() {
    auto* a = AudioSystem::find();
    return a && a->isPaused();
}

void Audio::setMusicVolume(float volume) {
    if (auto* a = AudioSystem::find()) a->setMusicVolume(volume);
}

// A result of 0 can mean silenced music or no audio system; the caller cannot tell the two apart
// from this value.
float Audio::musicVolume() {
    auto* a = AudioSystem::find();
    return a ? a->musicVolume() : 0.0f;
}

void Audio::setEffectsVolume(float volume) {
    if (auto* a = AudioSystem::find()) a->setEffectsVolume(volume);
}

float Audio::effectsVolume() {
    auto* a = AudioSystem::find();
    return a ? a->effectsVolume() : 0.0f;
}

void Audio::setOptionsMusicVolume(float volume) {
    if (auto* a = AudioSystem::find()) a->setOptionsMusicVolume(volume);
}

float Audio::optionsMusicVolume() {
    auto* a = AudioSystem::find();
    return a ? a->optionsMusicVolume() : 0.0f;
}

void Audio::setOptionsEffectsVolume(float volume) {
    if (auto* a = AudioSystem::find()) a->setOptionsEffectsVolume(volume);
}

float Audio::optionsEffectsVolume() {
    auto* a = AudioSystem::find();
    return a ? a->optionsEffectsVolume() : 0.0f;
}

// With no system, `fn` is dropped without ever running, so register it after the audio system is
// installed, and again for a new one.
void Audio::setOptionsVolumeListener(std::function<void(float music, float effects)> fn) {
    if (auto* a = AudioSystem::find()) a->setOptionsVolumeListener(std::move(fn));
}

} // namespace wr

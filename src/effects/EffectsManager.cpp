/*
 * Decides whether a named sound may start, then hands its clip to a pooled player. Creation fills
 * two maps keyed by clip name, one with the clip and one with its last start time, and the
 * one-shot path consults both before it takes a player. Loops skip the menu filter and the rate
 * limit but obey the same sound switch and draw on the same pool.
 */
#include "effects/EffectsManager.h"

#include "platform/audio/AudioSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Reflect.h"

#include <algorithm>

namespace wr {

void EffectsManager::reflect(TypeBuilder<EffectsManager>& t) {
    t.field("soundInstanceTemplate", &EffectsManager::soundInstanceTemplate);
}

double EffectsManager::gameNow() const {
    // Inside a physics step the game time is the step's own time.
    const Time& t = engine().time();
    return t.inFixedStep ? t.fixedTime : t.time;
}

void EffectsManager::onCreate() {
    SingletonBehaviour<EffectsManager>::onCreate();
    soundInstanceTemplate = Template{kSoundInstancePath};
    if (!engine().resources().exists(kSoundInstancePath))
        logError(std::string("EffectsManager: missing sound player template ") +
                 engine().resources().pathOf(kSoundInstancePath).string());
    sounds.clear();
    soundsPlayDelays.clear();
    auto* audio = AudioSystem::find();
    if (!audio) {
        logWarning("EffectsManager: no audio system, no sounds are loaded");
        return;
    }
    for (auto& clip : audio->clips().loadAll()) {
        sounds[clip->name] = clip;
        // With this start time of 1 and a timeDelay of 0.2, a clip is first accepted once game
        // time has passed 1.2.
        soundsPlayDelays[clip->name] = kInitialPlayTime;
    }
}

std::string EffectsManager::GetPlayerRandomScreamSoundName() {
    return kScreamSoundNames[size_t(Random::range(0, int(kScreamSoundNames.size())))];
}

std::string EffectsManager::GetPlayerRandomImpactSoundName() {
    return kImpactSoundNames[size_t(Random::range(0, int(kImpactSoundNames.size())))];
}

SoundPlayerInstance* EffectsManager::takePlayer() {
    return pool_->take(soundInstanceTemplate);
}

SoundPlayerInstance* EffectsManager::PlaySoundOnce(std::string_view name, SoundPlaySettings s,
                                                   float timeDelay) {
    bool soundOn = isSoundOn();
    if (soundOn && engine().activeScene().name() == kMenuSceneName &&
        std::find(kMenuSoundNames.begin(), kMenuSoundNames.end(), name) == kMenuSoundNames.end())
        return nullptr;
    auto clip = sounds.find(name);
    if (!soundOn || clip == sounds.end()) return nullptr;
    auto now = float(gameNow());
    // Reached only after the clip was found, so an unknown name adds no entry to the map.
    float& lastStart = soundsPlayDelays[std::string(name)];
    // The comparison is strict: with a last start at 10 and a delay of 0.5, a request at 10.5 is
    // still refused. Even with a delay of 0, a name cannot start twice at the same game time.
    if (!(now > lastStart + timeDelay)) return nullptr;
    SoundPlayerInstance* player = takePlayer();
    if (!player) return nullptr;
    if (player->audioSource) player->audioSource->mute = false;
    player->PlaySoundOnce(clip->second, s);
    // Written only once a player was obtained, so a failed take does not use up the delay.
    lastStart = now;
    return player;
}

SoundPlayerInstance* EffectsManager::PlaySoundLoop(std::string_view name, SoundPlaySettings s,
                                                   float /*timeDelay*/) {
    auto clip = sounds.find(name);
    if (!isSoundOn() || clip == sounds.end()) return nullptr;
    SoundPlayerInstance* player = takePlayer();
    if (!player) return nullptr;
    player->PlaySoundLoop(clip->second, s);
    return player;
}

void EffectsManager::PlayMusic() {
    // While the held player exists, further calls start no second loop. If no player could be had,
    // the reference stays empty and a later call tries again.
    if (!isSoundOn() || musicPlayer) return;
    musicPlayer.reset(PlaySoundLoop(kMusicName, {kMusicVolume, kMusicPitch}, 0));
}

WR_REGISTER_COMPONENT(EffectsManager);

} // namespace wr

#pragma once
// The audio package as game code calls it: every call goes to the current engine's audio
// system and does nothing (returning an empty handle) when there is none.
//
//   Audio::playEffect("click");
//   SoundHandle engineLoop = Audio::playEffect("jeep", {.loop = true, .delay = 0.25f,
//                                                       .volume = 0.5f, .pitch = 0.5f});
//   Audio::stopAllEffects();
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundHandle.h"

#include <functional>
#include <string_view>

namespace wr {

class Audio {
  public:
    /// The clip `name` of the "Sounds" folder, or nullptr (an error line names the file).
    static AudioClipRef loadClip(std::string_view name);
    /// Plays the clip `name` as a sound effect.
    static SoundHandle playEffect(std::string_view name, const SoundOptions& options = {});
    /// Plays a loaded clip as a sound effect.
    static SoundHandle playEffect(const AudioClipRef& clip, const SoundOptions& options = {});
    /// Stops one playing sound.
    static void stop(const SoundHandle& sound) { sound.stop(); }
    /// Stops every sound effect.
    static void stopAllEffects();
    /// Sets the volume of every sound effect of the clip `name` playing now (a duck).
    static void setEffectVolume(std::string_view name, float volume);
    /// Replaces the music with the clip `name`.
    static SoundHandle playMusic(std::string_view name, float volume = 1, bool loop = true);
    static void stopMusic();
    /// Stops music and every sound effect.
    static void stopAll();
    /// Halts all audio where it is.
    static void pauseAll();
    /// Continues all audio where it was halted.
    static void resumeAll();
    static bool isPaused();
    /// The game's music volume, 0..1 (0 silences).
    static void setMusicVolume(float volume);
    static float musicVolume();
    /// The game's sound-effect volume, 0..1 (0 silences).
    static void setEffectsVolume(float volume);
    static float effectsVolume();

    // The player's own volumes from the options screen (0..1): they scale the game's volumes
    // above and also the cries and impacts of audio sources. The settings store keeps them
    // between launches: it restores them with the setters at start-up and saves them from
    // the listener, which runs whenever one changes.
    static void setOptionsMusicVolume(float volume);
    static float optionsMusicVolume();
    static void setOptionsEffectsVolume(float volume);
    static float optionsEffectsVolume();
    static void setOptionsVolumeListener(std::function<void(float music, float effects)> fn);
};

} // namespace wr

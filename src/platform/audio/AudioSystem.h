#pragma once
// The audio package: clips by name from the sounds folder, sound effects and music through
// our mixer, pause and resume of everything, the game's music and effects volumes and the
// player's own volume settings from the options.
#include "platform/audio/AudioOutput.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundHandle.h"
#include "platform/runtime/EngineSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class Engine;
struct LaunchOptions;

class AudioSystem : public EngineSystem {
  public:
    /// Receives the player's volume settings whenever one changes (for the settings store).
    using OptionsVolumeListener = std::function<void(float musicVolume, float effectsVolume)>;

    /// Clips come from `soundsFolder`; `output` is opened at once (a failing device falls
    /// back to silence). `engine` supplies the real frame time.
    AudioSystem(Engine& engine, std::filesystem::path soundsFolder,
                std::unique_ptr<AudioOutput> output);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    /// Adds the audio system to `engine`: silent when headless or muted, else the sound
    /// device. Clips come from the resource folder "Sounds" and start decoding in the background.
    static AudioSystem& install(Engine& engine, const LaunchOptions& options);
    /// The current engine's audio system, or nullptr.
    static AudioSystem* find();

    // ---- clips ----
    ClipLibrary& clips() { return clips_; }
    /// The clip `name` of the sounds folder (nullptr and an error line when missing/broken).
    AudioClipRef loadClip(std::string_view name) { return clips_.load(name); }

    // ---- sound effects ----
    /// Plays the clip `name` as a sound effect; an empty handle when the clip is missing.
    SoundHandle playEffect(std::string_view name, const SoundOptions& options = {});
    /// Plays a loaded clip as a sound effect.
    SoundHandle playEffect(const AudioClipRef& clip, const SoundOptions& options = {});
    /// Stops one sound (effect, music or source voice).
    void stop(const SoundHandle& sound) { mixer_.stop(sound.id()); }
    /// Stops every playing sound effect (music and audio sources go on).
    void stopAllEffects() { mixer_.stopBus(AudioBus::Effects); }

    // ---- music ----
    /// Replaces the music with the clip `name`, looped unless told otherwise.
    SoundHandle playMusic(std::string_view name, float volume = 1, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const { return mixer_.isPlaying(music_); }
    /// Clips the package's music takes turns with: one starts after each scene load when no
    /// music plays. Empty: no automatic music.
    void setMusicPlaylist(std::vector<std::string> names) { playlist_ = std::move(names); }

    // ---- everything ----
    /// Stops music and every sound effect.
    void stopAll();
    /// Halts all output; every sound keeps its place.
    void pauseAll() { mixer_.setPaused(true); }
    /// Continues where pauseAll halted.
    void resumeAll() { mixer_.setPaused(false); }
    bool isPaused() const { return mixer_.paused(); }

    // ---- volumes set by the game (0..1) ----
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // ---- the player's volume settings of the options screen (0..1) ----
    // They scale the game's volumes above; the effects setting also scales audio sources
    // (cries and impacts). The settings store keeps them between launches through the
    // listener.
    void setOptionsMusicVolume(float volume);
    float optionsMusicVolume() const { return optionsMusic_; }
    void setOptionsEffectsVolume(float volume);
    float optionsEffectsVolume() const { return optionsEffects_; }
    void setOptionsVolumeListener(OptionsVolumeListener listener) {
        optionsListener_ = std::move(listener);
    }

    // ---- inside ----
    Mixer& mixer() { return mixer_; }
    const AudioOutput& output() const { return *output_; }
    AudioOutput& output() { return *output_; }
    /// Sounds started per clip name since start-up (for the run report).
    const std::map<std::string, int, std::less<>>& playCounts() const { return playCounts_; }
    /// Starts a voice on `bus` (the AudioSource component uses the Sources bus).
    SoundHandle playOnBus(const AudioClipRef& clip, const SoundOptions& options, AudioBus bus);

    void presentation() override;
    void sceneLoaded() override;
    void shutdown() override;

  private:
    void applyGains();
    /// Starts the playlist's next clip unless it is still being decoded in the background.
    void startPlaylistMusic();
    SoundOptions checked(const SoundOptions& o, std::string_view clipName) const;

    Engine& engine_;
    ClipLibrary clips_;
    Mixer mixer_; // before output_: the device thread stops before the mixer goes
    std::unique_ptr<AudioOutput> output_;
    VoiceId music_ = 0;
    bool musicWaiting_ = false; ///< the playlist's music starts once its clip is decoded
    std::vector<std::string> playlist_;
    size_t playlistNext_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    float optionsMusic_ = 1;
    float optionsEffects_ = 1;
    OptionsVolumeListener optionsListener_;
    std::map<std::string, int, std::less<>> playCounts_;
};

/// Adds the audio system (silent when headless or muted) to `engine`.
void installAudio(Engine& engine, const LaunchOptions& options);

} // namespace wr

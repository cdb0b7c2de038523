/*
 * Owns the mixer, the clip library and the output, and starts sounds on three buses: Music,
 * Effects and Sources. A play call checks its options, counts the clip for the run report and
 * returns a handle holding the voice id. Volumes act as bus gains, so a change reaches sounds
 * already playing. Playlist music waits until its clip is decoded: sceneLoaded asks for it and
 * presentation retries each frame.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace wr {
namespace {

constexpr const char* kSoundsFolder = "Sounds";
constexpr const char* kBackgroundMusic = "background-music";

std::string number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// NaN is tested on its own because its comparisons are all false, so it would slip past the range
// checks. It becomes 0, while 1.5 becomes 1.
float clampVolume(float v, const char* what) {
    if (std::isnan(v) || v < 0 || v > 1) {
        float c = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        logWarning(std::string("audio: ") + what + " " + number(v) + " is outside 0..1, using " +
                   number(c));
        return c;
    }
    return v;
}

} // namespace

// ---------------------------------------------------------------- handle

bool SoundHandle::isPlaying() const {
    // Id 0 marks an empty handle. The system is looked up on each call, so a handle may outlive it
    // and then simply reports not playing.
    auto* a = AudioSystem::find();
    return id_ != 0 && a && a->mixer().isPlaying(id_);
}

double SoundHandle::time() const {
    auto* a = AudioSystem::find();
    return id_ != 0 && a ? a->mixer().position(id_) : 0.0;
}

void SoundHandle::stop() const {
    if (auto* a = AudioSystem::find(); a && id_ != 0) a->mixer().stop(id_);
}

// ---------------------------------------------------------------- system

AudioSystem::AudioSystem(Engine& engine, std::filesystem::path soundsFolder,
                         std::unique_ptr<AudioOutput> output)
    : engine_(engine), clips_(std::move(soundsFolder)), output_(std::move(output)) {
    // A missing output or one that cannot start is replaced by the silent one, so output_ can be
    // used without null checks.
    if (!output_ || !output_->open(mixer_)) {
        output_ = std::make_unique<SilentAudioOutput>();
        output_->open(mixer_);
    }
}

AudioSystem::~AudioSystem() {
    // The output goes first, explicitly, because it may still pull samples from the mixer on its
    // own thread and the mixer must outlive it.
    output_.reset();
}

AudioSystem& AudioSystem::install(Engine& engine, const LaunchOptions& options) {
    std::unique_ptr<AudioOutput> out;
    if (options.headless || options.mute)
        out = std::make_unique<SilentAudioOutput>();
    else
        out = std::make_unique<SdlAudioOutput>();
    auto& a = engine.addSystem<AudioSystem>(engine, engine.resources().root() / kSoundsFolder,
                                            std::move(out));
    a.setMusicPlaylist({kBackgroundMusic});
    // Every clip is decoded in the background from the start, so the first crash or cry
    // finds its sound ready instead of reading the whole folder at that moment.
    a.clips().preloadAll();
    return a;
}

AudioSystem* AudioSystem::find() {
    Engine* e = Engine::currentIfAny();
    return e ? e->system<AudioSystem>() : nullptr;
}

// Corrects only what cannot be played: a pitch of 0, below 0 or NaN, and a NaN volume, which
// becomes 0 without a warning. Other volumes pass unchanged, even above 1.
SoundOptions AudioSystem::checked(const SoundOptions& o, std::string_view clipName) const {
    SoundOptions c = o;
    if (std::isnan(o.pitch) || o.pitch <= 0) {
        c.pitch = Mixer::clampPitch(o.pitch);
        logWarning("audio: pitch " + number(o.pitch) + " of \"" + std::string(clipName) +
                   "\" cannot be played, using " + number(c.pitch));
    }
    if (std::isnan(o.volume)) c.volume = 0;
    return c;
}

SoundHandle AudioSystem::playOnBus(const AudioClipRef& clip, const SoundOptions& options,
                                   AudioBus bus) {
    // A clip that failed to load gives an empty handle and is not counted.
    if (!clip) return {};
    SoundOptions o = checked(options, clip->name);
    playCounts_[clip->name] += 1;
    return SoundHandle(mixer_.play(clip, {o.loop, o.delay, o.volume, o.pitch, bus}));
}

SoundHandle AudioSystem::playEffect(std::string_view name, const SoundOptions& options) {
    return playEffect(clips_.load(name), options);
}

SoundHandle AudioSystem::playEffect(const AudioClipRef& clip, const SoundOptions& options) {
    return playOnBus(clip, options, AudioBus::Effects);
}

SoundHandle AudioSystem::playMusic(std::string_view name, float volume, bool loop) {
    // The old music stops before the new clip is looked up, so a name that does not load leaves
    // silence.
    mixer_.stop(music_);
    music_ = 0;
    SoundHandle h = playOnBus(clips_.load(name), {loop, 0, volume, 1}, AudioBus::Music);
    music_ = h.id();
    return h;
}

void AudioSystem::stopMusic() {
    // Stops the whole bus, not just music_, so music started through playOnBus ends too.
    mixer_.stopBus(AudioBus::Music);
    music_ = 0;
}

// Voices on the Sources bus are left alone; they belong to their audio sources.
void AudioSystem::stopAll() {
    stopMusic();
    mixer_.stopBus(AudioBus::Effects);
}

// Must run after any of the four volumes changes. A game volume of 0.5 with a player setting of
// 0.8 gives a gain of 0.4. Sources follow the player's effects setting but not the game's effects
// volume.
void AudioSystem::applyGains() {
    mixer_.setBusGain(AudioBus::Music, musicVolume_ * optionsMusic_);
    mixer_.setBusGain(AudioBus::Effects, effectsVolume_ * optionsEffects_);
    mixer_.setBusGain(AudioBus::Sources, optionsEffects_);
}

void AudioSystem::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume, "music volume");
    applyGains();
}

void AudioSystem::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume, "effects volume");
    applyGains();
}

void AudioSystem::setOptionsMusicVolume(float volume) {
    float v = clampVolume(volume, "music setting");
    // Compared after clamping, so passing 1.5 when the setting is already 1 logs a warning but
    // does not call the listener.
    if (v == optionsMusic_) return;
    optionsMusic_ = v;
    applyGains();
    if (optionsListener_) optionsListener_(optionsMusic_, optionsEffects_);
}

void AudioSystem::setOptionsEffectsVolume(float volume) {
    float v = clampVolume(volume, "effects setting");
    if (v == optionsEffects_) return;
    optionsEffects_ = v;
    applyGains();
    if (optionsListener_) optionsListener_(optionsMusic_, optionsEffects_);
}

void AudioSystem::presentation() {
    // Tried before the output advances, so music that has just become ready starts within this
    // frame's audio.
    if (musicWaiting_) startPlaylistMusic();
    output_->advance(engine_.time().unscaledDeltaTime);
}

void AudioSystem::sceneLoaded() {
    // A pause belongs to the scene that made it (the pause panel, the end-of-run screen): a
    // new scene starts with its audio running. Muting is a volume, not a pause.
    resumeAll();
    // Music still playing carries over into the new scene.
    if (playlist_.empty() || isMusicPlaying()) return;
    musicWaiting_ = true;
    startPlaylistMusic();
}

// The playlist must not be empty, because the index is taken modulo its size. playlistNext_ only
// counts up: with two entries the values 0, 1, 2 pick the first, the second and the first again.
void AudioSystem::startPlaylistMusic() {
    const std::string& next = playlist_[playlistNext_ % playlist_.size()];
    // The background preload decodes the music too: start it when it is in, rather than
    // decoding it a second time here and holding up the scene's first frame.
    if (!clips_.ready(next)) return;
    // Cleared before playing, so a clip that cannot be played is not tried again every frame.
    musicWaiting_ = false;
    playlistNext_ += 1;
    playMusic(next);
}

void AudioSystem::shutdown() {
    mixer_.stopAll();
    // The old output is destroyed before another one opens on the same mixer. The silent
    // replacement keeps output_ non-null, so later calls still work.
    output_.reset();
    output_ = std::make_unique<SilentAudioOutput>();
    output_->open(mixer_);
}

// Every engine of the game gets its audio system; the run report lists the sounds started.
void installAudio(Engine& e, const LaunchOptions& o) {
    AudioSystem::install(e, o);
}

// The variable exists only for its initializer, which registers the report section at program
// start. The callback runs later and adds nothing when there is no audio system by then.
[[maybe_unused]] static const bool g_audioReported =
    ReportSections::add("audio", [](nlohmann::json& report) {
        auto* a = AudioSystem::find();
        if (!a) return;
        nlohmann::json counts = nlohmann::json::object();
        for (auto& [name, n] : a->playCounts())
            counts[name] = n;
        report["audio"] = {{"output", a->output().name()},
                           {"running", !a->isPaused()},
                           {"sounds_started", counts}};
    });

} // namespace wr

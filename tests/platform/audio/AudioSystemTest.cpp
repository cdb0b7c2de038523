/*
 * Tests the audio system from the static Audio calls down to the mixer and the silent output.
 * Sound moves on only when the engine runs a frame, and the fixed clock makes each frame 1/60 s,
 * so clip lengths, delays and pauses become exact frame counts. Clips are small WAV files written
 * to a temporary folder by the test that needs them. Log capture and the run problem list are
 * shared by the whole process, so tests clear them before counting entries.
 */
#include "platform/audio/AudioSystem.h"

#include "AudioTestSupport.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/RunProblems.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace wr {
namespace {

constexpr double kFrame = 1.0 / 60;

/// An engine with a fixed real frame time and a silent audio system over a temporary folder.
struct AudioRig {
    // Declared before the engine, which takes its path, and therefore removed after the engine and
    // its audio system have been destroyed.
    test::TempDir dir;
    Engine engine{std::make_unique<FixedClock>(kFrame), dir.path()};
    AudioSystem& audio = engine.addSystem<AudioSystem>(engine, dir.path() / "Sounds",
                                                       std::make_unique<SilentAudioOutput>());
    std::filesystem::path sounds() const { return dir.path() / "Sounds"; }
    const SilentAudioOutput& output() const {
        return static_cast<const SilentAudioOutput&>(audio.output());
    }
    /// Frames run until `sound` stops (at most `limit`).
    int framesUntilStopped(const SoundHandle& sound, int limit = 1000) {
        // The limit keeps a sound that never ends from hanging the test: the count then comes back
        // as `limit` and the comparison fails.
        int n = 0;
        while (sound.isPlaying() && n < limit) {
            engine.frame();
            ++n;
        }
        return n;
    }
};

TEST(AudioSystem, LowerPitchPlaysLongerThroughTheFrameLoop) {
    struct Case {
        uint32_t rate;
        int channels;
        float pitch;
        int frames; // 0.5 s clip at 1/60 s a frame
    };
    // The frame count is 0.5 s / pitch * 60: pitch 0.5 gives 60 frames and pitch 2 gives 15.
    // Sample rate and channel count vary between the rows to show that they don't change the
    // length.
    const Case cases[] = {
        {24000, 1, 1, 30}, {24000, 1, 0.5f, 60}, {48000, 2, 0.5f, 60}, {44100, 1, 2, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, pitch " << c.pitch);
        AudioRig rig;
        test::writeToneWav(rig.sounds(), "tone", 0.5, c.rate, c.channels);
        // The static call is given no system; it finds the one the rig has added, so the rig has
        // to exist first.
        SoundHandle s = Audio::playEffect("tone", {.pitch = c.pitch});
        // Stops here on an empty handle, which would otherwise show up as a misleading count of 0
        // frames.
        ASSERT_TRUE(s);
        EXPECT_EQ(rig.framesUntilStopped(s), c.frames);
    }
}

TEST(AudioSystem, DelayLoopAndStopFollowTheRealFrameTime) {
    AudioRig rig;
    test::writeToneWav(rig.sounds(), "tone", 0.5);
    SoundHandle delayed = Audio::playEffect("tone", {.delay = 0.25f});
    SoundHandle looped = Audio::playEffect("tone", {.loop = true});
    rig.engine.setTimeScale(0); // game time stops; sound does not
    // 30 frames are 0.5 s. The delayed sound spent the first 0.25 s waiting, so it is 0.25 s into
    // its clip.
    rig.engine.runFrames(30);
    EXPECT_TRUE(delayed.isPlaying());
    EXPECT_NEAR(delayed.time(), 0.25, 1e-6);
    // Now 0.75 s in total, which is the 0.25 s delay plus the whole 0.5 s clip, so the delayed
    // sound has just ended.
    rig.engine.runFrames(15);
    EXPECT_FALSE(delayed.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.25, 1e-6); // 0.75 s into a 0.5 s loop
    Audio::stop(looped);
    EXPECT_FALSE(looped.isPlaying());
}

TEST(AudioSystem, PauseHaltsEverythingAndResumeContinuesWhereItWas) {
    AudioRig rig;
    test::writeToneWav(rig.sounds(), "tone", 1.0);
    SoundHandle effect = Audio::playEffect("tone");
    SoundHandle music = Audio::playMusic("tone");
    rig.engine.runFrames(6);
    Audio::pauseAll();
    // A whole second passes while paused, as long as the clip itself. Had time gone on, the effect
    // would have ended; instead it stays at the 0.1 s reached in the first 6 frames and still
    // counts as playing.
    rig.engine.runFrames(60);
    EXPECT_TRUE(Audio::isPaused());
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(effect.time(), 0.1, 1e-6);
    EXPECT_EQ(rig.output().lastPeak(), 0.0f);
    Audio::resumeAll();
    rig.engine.runFrames(6);
    EXPECT_NEAR(effect.time(), 0.2, 1e-6);
    EXPECT_NEAR(music.time(), 0.2, 1e-6);

    // Effects and music stop separately: the music has to survive this call and end only with its
    // own.
    Audio::stopAllEffects();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    Audio::stopMusic();
    EXPECT_FALSE(music.isPlaying());
}

TEST(AudioSystem, VolumesScaleTheirOwnBusAndTheOptionsReachTheListener) {
    AudioRig rig;
    test::writeToneWav(rig.sounds(), "tone", 1.0);
    std::vector<std::pair<float, float>> saved;
    // The listener receives both option volumes on a change of either one. The game's own volumes
    // don't reach it, which is why the list below has two entries after five volume calls.
    Audio::setOptionsVolumeListener([&](float m, float e) { saved.emplace_back(m, e); });
    Mixer& mixer = rig.audio.mixer();

    Audio::setMusicVolume(0.5f);
    Audio::setOptionsMusicVolume(0.5f);
    Audio::setOptionsEffectsVolume(0.8f);
    Audio::setOptionsEffectsVolume(0.8f); // unchanged: not saved again
    Audio::setEffectsVolume(0.1f);
    // A bus gain is the game's volume times the player's option: 0.5 * 0.5 = 0.25 for music and
    // 0.1 * 0.8 = 0.08 for effects.
    EXPECT_FLOAT_EQ(mixer.busGain(AudioBus::Music), 0.25f);
    EXPECT_FLOAT_EQ(mixer.busGain(AudioBus::Effects), 0.08f);
    EXPECT_FLOAT_EQ(mixer.busGain(AudioBus::Sources), 0.8f); // the game's effects volume aside
    EXPECT_EQ(saved, (std::vector<std::pair<float, float>>{{0.5f, 1}, {0.5f, 0.8f}}));

    LogCapture::clear();
    // A value above the range is clamped to 1 and logged, not refused.
    Audio::setEffectsVolume(3);
    EXPECT_EQ(Audio::effectsVolume(), 1.0f);
    EXPECT_TRUE(LogCapture::contains("effects volume"));

    Audio::setEffectsVolume(0);
    // The effect starts while its bus is at 0 and keeps running unheard. The later volume change
    // then reaches the voice that is already playing, without a new play call.
    Audio::playEffect("tone");
    rig.engine.frame();
    EXPECT_EQ(rig.output().lastPeak(), 0.0f); // 0 silences
    Audio::setEffectsVolume(1);
    rig.engine.frame();
    EXPECT_GT(rig.output().lastPeak(), 0.1f);
}

TEST(AudioSystem, AMissingOrBrokenClipIsReportedOnceAndTheGameGoesOn) {
    AudioRig rig;
    test::writeFile(rig.sounds() / "broken.wav", {'n', 'o', 'p', 'e'});
    for (const char* name : {"missing", "broken"}) {
        SCOPED_TRACE(name);
        LogCapture::clear();
        EXPECT_FALSE(Audio::playEffect(name));
        // The second request fails as well but must not log again, even with other parameters; a
        // game may ask for the same clip many times.
        EXPECT_FALSE(Audio::playEffect(name, {.loop = true}));
        EXPECT_EQ(LogCapture::count(std::string(name) + ".wav"), 1);
        rig.engine.runFrames(3);
    }
    EXPECT_TRUE(LogCapture::contains("not a RIFF/WAVE file"));
    LogCapture::clear();
    // A name that would lead out of the sound folder is turned down as a name, with a message of
    // its own rather than one about a missing file.
    EXPECT_FALSE(Audio::playEffect("../secret"));
    EXPECT_TRUE(LogCapture::contains("invalid clip name"));
}

TEST(AudioSystem, MissingAndBrokenClipsFailTheLaunch) {
    AudioRig rig;
    test::writeFile(rig.sounds() / "broken.wav", {'n', 'o', 'p', 'e'});
    test::writeToneWav(rig.sounds(), "good", 0.25);
    // The list outlives a single test, so it is emptied before the count and again at the end,
    // where leftover entries would show up in later tests.
    RunProblems::reset();
    // Five requests give three problems, in the order they were first met: "good" loads, and the
    // second "missing" adds nothing.
    for (const char* name : {"missing", "broken", "../secret", "good", "missing"})
        (void)Audio::playEffect(name);
    ASSERT_EQ(RunProblems::list().size(), 3u) << "each broken clip once, the good one not";
    EXPECT_NE(RunProblems::list()[0].find("missing.wav"), std::string::npos);
    EXPECT_NE(RunProblems::list()[1].find("broken.wav"), std::string::npos);
    EXPECT_NE(RunProblems::list()[2].find("invalid clip name"), std::string::npos);
    RunProblems::reset();
}

// A background preload gives the same clips as loading them one by one, keeps a clip loaded
// before it, and reports a broken file once whether it is asked for during or after the preload.
TEST(AudioSystem, APreloadedFolderGivesEachClipOnceAndReportsABrokenFileOnce) {
    for (bool askDuring : {true, false}) {
        SCOPED_TRACE(askDuring);
        AudioRig rig;
        for (const char* name : {"crash", "cry", "thud"})
            test::writeToneWav(rig.sounds(), name, 0.25);
        test::writeFile(rig.sounds() / "broken.wav", {'n', 'o', 'p', 'e'});
        LogCapture::clear();
        ClipLibrary& clips = rig.audio.clips();
        // Loaded before the preload starts, so the comparison with `all[0]` below checks that the
        // preload kept this very clip object instead of decoding a second copy.
        AudioClipRef early = clips.load("crash");
        clips.preloadAll();
        if (askDuring) {
            EXPECT_FALSE(clips.load("broken"));
        }
        // Returns with the preload finished. The list leaves out the broken file and is in name
        // order here: crash, cry, thud. The checks by index depend on that order.
        std::vector<AudioClipRef> all = clips.loadAll();
        EXPECT_FALSE(clips.preloading());
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[0], early) << "decoded once";
        EXPECT_EQ(all[1]->name, "cry");
        EXPECT_EQ(clips.load("thud"), all[2]);
        EXPECT_FALSE(clips.load("broken"));
        EXPECT_EQ(LogCapture::count("broken.wav"), 1);
    }
}

TEST(AudioSystem, MusicPlaylistStartsAfterASceneLoad) {
    AudioRig rig;
    test::writeToneWav(rig.sounds(), "song", 0.5);
    test::writeFile(
        rig.dir.path() / "scenes" / "Level.json",
        std::vector<uint8_t>{'{', '"', 'o', 'b', 'j', 'e', 'c', 't', 's', '"', ':', '[', ']', '}'});
    // Setting the playlist is not expected to start anything by itself; the scene load that
    // follows is what the test ties the music to.
    rig.audio.setMusicPlaylist({"song"});
    ASSERT_TRUE(rig.engine.loadSceneNow("Level"));
    EXPECT_TRUE(rig.audio.isMusicPlaying());
    // 60 frames are one second, twice the length of the song, so music that played just once would
    // be over.
    rig.engine.runFrames(60);
    EXPECT_TRUE(rig.audio.isMusicPlaying()); // it loops
    Audio::stopAll();
    EXPECT_FALSE(rig.audio.isMusicPlaying());
}

// While the folder is decoded in the background the playlist's music waits for it (frames go
// on) instead of being decoded a second time on the frame thread, then starts once.
TEST(AudioSystem, PlaylistMusicWaitsForTheBackgroundPreload) {
    AudioRig rig;
    // Eight clips of 2 s give the background decoding enough work for the scene load to have a
    // chance of arriving while it is still running.
    for (int i = 0; i < 8; ++i)
        test::writeToneWav(rig.sounds(), "a" + std::to_string(i), 2.0);
    test::writeToneWav(rig.sounds(), "song", 0.5);
    test::writeFile(
        rig.dir.path() / "scenes" / "Level.json",
        std::vector<uint8_t>{'{', '"', 'o', 'b', 'j', 'e', 'c', 't', 's', '"', ':', '[', ']', '}'});
    rig.audio.setMusicPlaylist({"song"});
    rig.audio.clips().preloadAll();
    ASSERT_TRUE(rig.engine.loadSceneNow("Level"));
    // The fixed clock makes frames take almost no real time, so the loop sleeps 1 ms between them
    // to let the decoding thread get on. The 600 frame limit turns music that never starts into a
    // failure instead of a hang.
    for (int frame = 0; frame < 600 && !rig.audio.isMusicPlaying(); ++frame) {
        rig.engine.frame();
        if (!rig.audio.isMusicPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(rig.audio.isMusicPlaying());
    EXPECT_FALSE(rig.audio.clips().preloading()) << "the preload's clip is the one playing";
    // A count of 1 shows that the frames spent waiting did not each start the song again.
    EXPECT_EQ(rig.audio.playCounts().at("song"), 1);
}

TEST(AudioSystem, HeadlessAndMutedRunsAreSilentAndEveryCallIsSafeWithoutAnAudioSystem) {
    for (bool headless : {true, false}) {
        LaunchOptions o;
        o.headless = headless;
        // Exactly one of the two options is set in each pass, so each has to lead to the silent
        // output on its own.
        o.mute = !headless;
        Engine e(std::make_unique<FixedClock>(kFrame));
        AudioSystem& a = AudioSystem::install(e, o);
        EXPECT_TRUE(a.output().silent());
        EXPECT_STREQ(a.output().name(), "silent");
    }
    // This engine has no audio system. Play and load return empty results, and a pause has nothing
    // to act on, so it is not remembered either.
    Engine bare;
    EXPECT_FALSE(Audio::playEffect("click"));
    EXPECT_FALSE(Audio::loadClip("click"));
    Audio::stopAll();
    Audio::pauseAll();
    EXPECT_FALSE(Audio::isPaused());
    bare.frame();
}

} // namespace
} // namespace wr

/*
 * Runs audio sources inside an engine whose clock moves 0.1 s a frame, so a source's play time can
 * be worked out by hand from frames and pitch. The rig writes a one-second tone to a temporary
 * folder and the tests play it through the real component, audio system and mixer. Only the output
 * device is replaced, by a silent one whose last peak tells whether a sound would have been heard.
 */
#include "platform/audio/AudioSource.h"

#include "AudioTestSupport.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

struct SourceRig {
    // The folder comes first because the engine and the audio system take paths from it. Members
    // are destroyed in reverse order, so the engine is gone before the folder.
    test::TempDir dir;
    Engine engine{std::make_unique<FixedClock>(0.1), dir.path()};
    AudioSystem& audio = engine.addSystem<AudioSystem>(engine, dir.path() / "Sounds",
                                                       std::make_unique<SilentAudioOutput>());
    SourceRig() { test::writeToneWav(dir.path() / "Sounds", "tone", 1.0); }
};

TEST(AudioSource, PlaysItsNamedClipAndStopsWithItsObject) {
    SourceRig rig;
    GameObject& obj = rig.engine.createObject("player");
    // Switched off while the component is set up; otherwise play on awake could run before the
    // clip has its name.
    obj.setActive(false);
    auto& src = obj.addComponent<AudioSource>();
    src.clip = "tone";
    obj.setActive(true); // play on awake
    EXPECT_TRUE(src.isPlaying());
    rig.engine.runFrames(3);
    EXPECT_NEAR(src.time(), 0.3, 1e-6);

    src.pitch = 2; // a change while playing reaches the voice in the same frame
    rig.engine.runFrames(2);
    EXPECT_NEAR(src.time(), 0.7, 1e-6);
    src.Pause();
    rig.engine.runFrames(5);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.7, 1e-6);
    src.UnPause();
    // Time was 0.7 s; one frame at pitch 2 gives 0.9 s, still inside the clip, and the next passes
    // its 1 s end.
    rig.engine.runFrames(1);
    EXPECT_TRUE(src.isPlaying());
    rig.engine.runFrames(1);
    EXPECT_FALSE(src.isPlaying()); // the last 0.3 s went by at double speed

    src.loop = true;
    src.Play();
    src.PlayOneShot(rig.audio.loadClip("tone"));
    EXPECT_EQ(rig.audio.mixer().voiceCount(), 2u);
    // Deactivation ends the looping voice and the one-shot too, which is why the count drops from
    // 2 to 0.
    obj.setActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(rig.audio.mixer().voiceCount(), 0u);
}

TEST(AudioSource, AMutedSourceKeepsTimeUnheard) {
    SourceRig rig;
    auto& src = rig.engine.createObject("muted").addComponent<AudioSource>();
    src.playOnAwake = false;
    src.mute = true;
    src.setClip(rig.audio.loadClip("tone"));
    src.Play();
    rig.engine.runFrames(2);
    EXPECT_EQ(static_cast<const SilentAudioOutput&>(rig.audio.output()).lastPeak(), 0.0f);
    EXPECT_NEAR(src.time(), 0.2, 1e-6);
    src.mute = false;
    rig.engine.runFrames(2);
    EXPECT_GT(static_cast<const SilentAudioOutput&>(rig.audio.output()).lastPeak(), 0.1f);
}

TEST(AudioSource, ADisabledSourceRefusesToPlay) {
    SourceRig rig;
    GameObject& obj = rig.engine.createObject("idle");
    auto& src = obj.addComponent<AudioSource>();
    src.playOnAwake = false;
    src.clip = "tone";
    src.loop = true;
    obj.setActive(false);
    LogCapture::clear();
    src.Play();
    src.PlayOneShot(rig.audio.loadClip("tone"));
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(rig.audio.mixer().voiceCount(), 0u);
    EXPECT_TRUE(LogCapture::contains("idle: cannot play a disabled audio source"));
}

} // namespace
} // namespace wr

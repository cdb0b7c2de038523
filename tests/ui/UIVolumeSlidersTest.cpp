/*
 * Moves a music and an effects slider in one game session, then starts a second session on the
 * same data folder and checks that both volumes come back.
 */
#include "ui/UIVolumeSliders.h"
#include "app/App.h"
#include "platform/audio/Audio.h"
#include "platform/settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(UIVolumeSlidersTest, SlidersSetAndRememberTheTwoVolumes) {
    test::TempDir dir;
    LaunchOptions opt;
    opt.dataDir = dir.path().string();
    {
        // The inner scope destroys this session before the next one starts on the same folder.
        GameSession session(opt);
        Engine& e = session.engine();
        auto& music = e.createObject("Music").addComponent<UISlider>();
        auto& effects = e.createObject("Effects").addComponent<UISlider>();
        auto& sliders = e.createObject("Options").addComponent<UIVolumeSliders>();
        // Both references are bound before the first frame, after which the sliders must show the
        // current volumes.
        sliders.musicSlider.reset(&music);
        sliders.effectsSlider.reset(&effects);
        e.frame();
        EXPECT_FLOAT_EQ(music.value, 1.0f) << "the sliders show the current volumes";
        music.setValue(0.25f);
        effects.setValue(0.5f);
        EXPECT_FLOAT_EQ(Audio::optionsMusicVolume(), 0.25f);
        EXPECT_FLOAT_EQ(Audio::optionsEffectsVolume(), 0.5f);
    }
    GameSession again(opt); // a new launch reads them back from the settings
    EXPECT_FLOAT_EQ(Audio::optionsMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Audio::optionsEffectsVolume(), 0.5f);
}

} // namespace
} // namespace wr

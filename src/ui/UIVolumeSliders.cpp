/*
 * Ties two optional sliders to the audio options: each shows the current volume at start, then
 * writes every change back until destruction.
 */
#include "ui/UIVolumeSliders.h"

#include "platform/audio/Audio.h"

namespace wr {

void UIVolumeSliders::onStart() {
    if (musicSlider) {
        // Set silently and before listening, so showing the volume does not write it back.
        musicSlider->setValueWithoutNotify(Audio::optionsMusicVolume());
        musicToken_ = musicSlider->onValueChanged.addListener(
            [](float v) { Audio::setOptionsMusicVolume(v); });
    }
    if (effectsSlider) {
        effectsSlider->setValueWithoutNotify(Audio::optionsEffectsVolume());
        effectsToken_ = effectsSlider->onValueChanged.addListener(
            [](float v) { Audio::setOptionsEffectsVolume(v); });
    }
}

void UIVolumeSliders::onDestroy() {
    if (musicSlider) musicSlider->onValueChanged.removeListener(musicToken_);
    if (effectsSlider) effectsSlider->onValueChanged.removeListener(effectsToken_);
}

WR_REGISTER_COMPONENT(UIVolumeSliders);

} // namespace wr

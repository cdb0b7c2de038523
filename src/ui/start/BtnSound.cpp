/*
 * Applies the stored sound flag to the switch's picture, its marks and both audio volumes. A press
 * writes the inverted flag to storage first, then applies what storage reports.
 */
#include "ui/start/BtnSound.h"

#include "economy/StorageLocal.h"
#include "platform/audio/Audio.h"

namespace wr {

void BtnSound::onStart() {
    apply(StorageLocal::instance()->_sound());
}

void BtnSound::CheckSound() {
    StorageLocal& storage = *StorageLocal::instance();
    storage.set_sound(!storage._sound());
    apply(storage._sound());
}

void BtnSound::apply(bool on) {
    // An empty sprite name for the new state keeps the current picture.
    if (ImgSound && !(on ? ImgOn : ImgOFF).empty()) ImgSound->sprite = on ? ImgOn : ImgOFF;
    if (OnMark) OnMark->setActive(on);
    if (OffMark) OffMark->setActive(!on);
    float volume = on ? 1.0f : 0.0f;
    Audio::setMusicVolume(volume);
    Audio::setEffectsVolume(volume);
}

WR_REGISTER_COMPONENT(BtnSound);

} // namespace wr

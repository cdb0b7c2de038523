/*
 * Lowers the engine loop's volume by its clip name.
 */
#include "effects/CrashSound.h"

#include "platform/audio/Audio.h"

namespace wr::CrashSound {

void DuckEngine() {
    Audio::setEffectVolume(kEngineClip, kDuckedEngineVolume);
}

} // namespace wr::CrashSound

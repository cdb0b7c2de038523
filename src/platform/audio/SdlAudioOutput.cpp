/*
 * Connects the mixer to an SDL playback device. After open() succeeds, SDL's audio thread calls
 * fill() whenever it needs samples, so the mixer must outlive this object.
 */
#include "platform/audio/SdlAudioOutput.h"

#include "platform/audio/Mixer.h"
#include "platform/runtime/Log.h"

#include <SDL.h>

namespace wr {
namespace {

constexpr Uint16 kDeviceBufferFrames = 1024; // about 21 ms at 48 kHz

void fill(void* userdata, Uint8* stream, int len) {
    // SDL gives the length in bytes; 8192 bytes are 1024 stereo float frames.
    int frames = len / int(sizeof(float) * Mixer::kChannels);
    static_cast<Mixer*>(userdata)->render(reinterpret_cast<float*>(stream), frames);
}

} // namespace

SdlAudioOutput::~SdlAudioOutput() {
    // Closing the device ends the callbacks, so it comes before the subsystem shuts down.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("audio: no sound system (") + SDL_GetError() +
                   "), playing silently");
        return false;
    }
    // Set before the device is opened, so the destructor releases the subsystem even if opening
    // fails.
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = kDeviceBufferFrames;
    want.callback = fill;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device really uses.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        logWarning(std::string("audio: cannot open a sound device (") + SDL_GetError() +
                   "), playing silently");
        return false;
    }
    // SDL opens devices paused; no callback arrives until this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

} // namespace wr

#pragma once
// Volume and pitch of one sound request, made afresh for each request.

namespace wr {

struct SoundPlaySettings {
    float volume = 1; ///< 0..1
    float pitch = 1;  ///< playback speed; 0.5 plays twice as long
};

} // namespace wr

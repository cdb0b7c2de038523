#include "effects/ScreenShake.h"

#include "economy/SettingsKeys.h"
#include "platform/render/Camera.h"

namespace wr::ScreenShake {
namespace {
constexpr float kRunViewSize = 15; ///< the view size the amplitudes are given at
} // namespace

bool Allowed() {
    return Keys::reduce_motion.get() != 1;
}

void Shake(float amplitude, float seconds) {
    if (!Allowed()) return;
    // The same share of the picture, whether the view is close or wide.
    if (Camera* cam = Camera::main())
        cam->shake(amplitude * cam->orthographicSize / kRunViewSize, seconds);
}

} // namespace wr::ScreenShake

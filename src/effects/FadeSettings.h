#pragma once
// One fade request: which panel, from and to which opacity, how long, and its state after.
#include "platform/runtime/Ref.h"
#include "platform/ui/UIGraphic.h"

#include <vector>

namespace wr {

class GameObject;

struct FadeSettings {
    Ref<GameObject> fadeGroupRoot; ///< root whose UI graphics fade
    float startAlpha = 0;
    float endAlpha = 1;
    float fadeTime = 0.2f;                      ///< seconds
    std::vector<Ref<UIGraphic>> fadeExceptions; ///< graphics left untouched
    bool activateRoot = true;                   ///< the root's active state after the fade
    bool ignoreTimeScale = true;                ///< real time: also in slow motion and pauses
};

} // namespace wr

/*
 * Turns a show-or-hide flag into a complete fade request and passes it to the UIFader.
 */
#include "effects/FadeShorthand.h"

#include "effects/UIFader.h"

namespace wr {

FadeSettings panelFade(bool inOrOut, GameObject& root) {
    FadeSettings s;
    s.fadeGroupRoot.reset(&root);
    s.startAlpha = inOrOut ? 0.0f : 1.0f;
    s.endAlpha = inOrOut ? 1.0f : 0.0f;
    s.fadeTime = inOrOut ? UIFader::standartFadeInTime : UIFader::standartFadeOutTime;
    s.activateRoot = inOrOut;
    s.ignoreTimeScale = true;
    return s;
}

void fadeShorthand(bool inOrOut, GameObject* target, GameObject& self) {
    // With no UIFader instance the request is dropped and the panel keeps its present state.
    if (auto* fader = UIFader::instance()) fader->Fade(panelFade(inOrOut, target ? *target : self));
}

} // namespace wr

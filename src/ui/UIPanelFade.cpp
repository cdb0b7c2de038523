/*
 * Plays a click, then fades the component's own object, which is both the target and the last
 * argument.
 */
#include "ui/UIPanelFade.h"

#include "effects/FadeShorthand.h"
#include "platform/audio/Audio.h"

namespace wr {

void UIPanelFade::Show() {
    Audio::playEffect("click");
    fadeShorthand(true, &gameObject(), gameObject());
}

void UIPanelFade::Hide() {
    Audio::playEffect("click");
    fadeShorthand(false, &gameObject(), gameObject());
}

WR_REGISTER_COMPONENT(UIPanelFade);

} // namespace wr

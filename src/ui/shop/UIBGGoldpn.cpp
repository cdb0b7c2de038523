/*
 * Keeps the animator off until a purchase fails for lack of gold, then enables and triggers it.
 */
#include "ui/shop/UIBGGoldpn.h"

#include "core/EventDispatcher.h"
#include "effects/ScreenShake.h"

namespace wr {

void UIBGGoldpn::onCreate() {
    RegisterListener(this, EventID::OnChangeAnimationWhenNotEnought, &UIBGGoldpn::onNotEnough);
}

void UIBGGoldpn::onStart() {
    if (Anim) Anim->setEnabled(false);
}

void UIBGGoldpn::onDestroy() {
    RemoveEvent(this, EventID::OnChangeAnimationWhenNotEnought, &UIBGGoldpn::onNotEnough);
}

void UIBGGoldpn::onNotEnough() {
    if (!Anim || !ScreenShake::Allowed()) return; // reduced motion: no shake
    // Enabled before the trigger is set, since onStart left the animator off.
    Anim->setEnabled(true);
    Anim->setTrigger(kTrigger);
}

WR_REGISTER_COMPONENT(UIBGGoldpn);

} // namespace wr

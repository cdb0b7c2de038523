#include "ui/UIDrivingHints.h"

#include "core/RunState.h"
#include "platform/ui/UISelectable.h"

namespace wr {
namespace {

/// A button the player still holds (the RUN button held as the gas) stays until let go.
bool held(const GameObject& o) {
    auto* s = o.getComponent<UISelectable>();
    return s && s->isPressed();
}

} // namespace

void UIDrivingHints::onStart() {
    show(shownFor(RunLink::gameState()));
}

void UIDrivingHints::onLateUpdate() {
    bool shown = shownFor(RunLink::gameState());
    if (shown != shown_ || pending_) show(shown);
}

void UIDrivingHints::show(bool shown) {
    shown_ = shown;
    pending_ = false;
    for (auto& hint : hints) {
        if (!hint || hint->activeSelf() == shown) continue;
        if (!shown && held(*hint)) {
            pending_ = true;
            continue;
        }
        hint->setActive(shown);
    }
}

WR_REGISTER_COMPONENT(UIDrivingHints);

} // namespace wr

/*
 * Saves the target's position on enable and restores it on disable; moved_ stops a repeated enable
 * from saving the moved position.
 */
#include "ui/UIMoveWhileShown.h"

namespace wr {

void UIMoveWhileShown::onEnable() {
    if (!target || moved_) return;
    before_ = target->anchoredPosition;
    target->anchoredPosition = anchoredPosition;
    moved_ = true;
}

void UIMoveWhileShown::onDisable() {
    if (!moved_) return;
    if (target) target->anchoredPosition = before_;
    moved_ = false;
}

WR_REGISTER_COMPONENT(UIMoveWhileShown);

} // namespace wr

/*
 * Passes effect names to Audio and the menu question to RunLink, keeping no state.
 */
#include "ui/shop/ShopSound.h"

#include "core/RunState.h"
#include "platform/audio/Audio.h"

namespace wr::shop {

void play(std::string_view sound) {
    Audio::playEffect(sound);
}

bool inMenu() {
    return RunLink::isInMenu();
}

} // namespace wr::shop

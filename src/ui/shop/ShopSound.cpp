/*
 * Forwards to Audio and GameManager, so ShopSound.h need not include either.
 */
#include "ui/shop/ShopSound.h"

#include "platform/audio/Audio.h"
#include "run/GameManager.h"

namespace wr::shop {

void play(std::string_view sound) {
    Audio::playEffect(sound);
}

bool inMenu() {
    return GameManager::isInMenu();
}

} // namespace wr::shop

#include "ui/UIStartScene.h"

#include "economy/StorageLocal.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"
#include "platform/settings/SettingsStore.h"
#include "run/GameManager.h"
#include "run/SlowmotionManager.h"

namespace wr {

void UIStartScene::LoadPlayGame() {
    Audio::playEffect("click");
    SlowmotionManager::instance()->StopSlowmotion();
    bool hasMapSelection = engine().resources().exists(std::string("scenes/") + kMapSelection);
    StorageLocal::instance()->setCurrentLevel(hasMapSelection ? kMapSelection : kFirstLevel);
    GameManager::setIsInMenu(false);
    SettingsStore::current().save();
    if (GameManager* gm = GameManager::_instance.get()) gm->_CanInvoke();
    engine().loadSceneAsync(GameManager::kLoadingScene);
}

WR_REGISTER_COMPONENT(UIStartScene);

} // namespace wr

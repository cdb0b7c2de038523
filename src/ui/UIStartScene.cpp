/*
 * Applies the stored sound and display settings when the scene starts, then serves the buttons,
 * which lead to other scenes, videos, a link or the exit. The two handlers that change scene stop
 * slow motion and save the settings before they ask the engine to load.
 */
#include "ui/UIStartScene.h"

#include "core/RunCommands.h"
#include "core/SceneNames.h"
#include "economy/Economy.h"
#include "economy/StorageLocal.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "race/SlowmotionManager.h"
#include "services/AdsManager.h"
#include "services/ExternalLink.h"
#include "services/FBManager.h"
#include "services/ServiceSettings.h"
#include "ui/settings/UISettingsPanel.h"
#include "ui/start/GoldVideo.h"

namespace wr {

void UIStartScene::onStart() {
    // One stored sound switch drives both channels, so music and effects get the same 1 or 0 here.
    float volume = StorageLocal::instance()->_sound() ? 1.0f : 0.0f;
    Audio::setMusicVolume(volume);
    Audio::setEffectsVolume(volume);
    Audio::resumeAll();
    UISettingsPanel::applyStoredDisplay();
    // A button that leads nowhere is not offered.
    if (moreGamesButton) moreGamesButton->setActive(!ServiceKeys::moreGamesLink.get().empty());
}

void UIStartScene::LoadPlayGame() {
    Audio::playEffect("click");
    SlowmotionManager::instance()->StopSlowmotion();
    bool hasMapSelection = engine().resources().exists(std::string("scenes/") + kMapSelection);
    // The destination is stored as the current level, while the scene loaded below is the loading
    // scene, so this must come before the load. If "scenes/SelectMap" does not exist, "LV0" is
    // stored.
    StorageLocal::instance()->setCurrentLevel(hasMapSelection ? kMapSelection : kFirstLevel);
    RunLink::setIsInMenu(false);
    SettingsStore::current().save();
    RunLink::_CanInvoke();
    engine().loadSceneAsync(scenes::kLoading);
}

void UIStartScene::BtnWatchVideo_Click() {
    Audio::playEffect("click");
    showGoldVideo();
}

void UIStartScene::ShowReward() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowVideoReward();
    FBManager::Instance()->FollowWatchVideo("video.Reward_Home");
}

void UIStartScene::ShowIntertial() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowIntertitial();
}

void UIStartScene::LoadScreen() {
    if (CameraRig* rig = engine().findObjectOfType<CameraRig>())
        rig->setViewSize(StorageLocal::instance()->SizeCamera(), 0, EaseType::Linear);
}

void UIStartScene::moregame() {
    const std::string link = ServiceKeys::moreGamesLink.get();
    // The start hides the button when no link is set, but this operation can still be called by
    // name, so it checks again and logs which setting to fill.
    if (link.empty()) {
        log(std::string("More games: no link is set (setting \"") +
            std::string(ServiceKeys::moreGamesLink.key) + "\")");
        return;
    }
    openExternalLink(link);
}

void UIStartScene::setgold() {
    if (Economy* gold = Economy::instance()) gold->setMoney(kTestGold);
}

void UIStartScene::OpenEditor() {
    Audio::playEffect("click");
    SlowmotionManager::instance()->StopSlowmotion();
    SettingsStore::current().save();
    // Goes straight to the editor without the loading scene, and leaves the current level and the
    // in-menu flag as they were, unlike LoadPlayGame.
    engine().loadScene(scenes::kEditor);
}

void UIStartScene::QuitGame() {
    Audio::playEffect("click");
    // Saved before the quit is requested, so this write does not depend on what the shutdown does.
    SettingsStore::current().save();
    engine().requestQuit();
}

WR_REGISTER_COMPONENT(UIStartScene);

} // namespace wr

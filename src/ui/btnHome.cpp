/*
 * Backs the level's interface buttons. Except for X2Gold() and SelectMap(), each operation plays a
 * click, asks requireRunController() and hands the work to RunLink, so the run commands are
 * skipped when there is no run controller. Next() and SelectMap() also change scenes themselves,
 * and X2Gold() talks to the ad services instead.
 */
#include "ui/btnHome.h"

#include "core/CoroutineManager.h"
#include "core/RunCommands.h"
#include "economy/LogicManager.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "race/RaceStatsManager.h"
#include "services/AdsManager.h"
#include "services/FBManager.h"
#include "services/TimeControlAds.h"
#include "ui/GUIManager.h"
#include "ui/UIRunControllerLink.h"
#include "ui/maps/MapRules.h"

namespace wr {
namespace {

void click() {
    Audio::playEffect(btnHome::kClickSound);
}

/// Waits for `load` and reports it; run by the timed-action runner, which outlives the scene.
Routine reportWhenLoaded(std::shared_ptr<SceneLoad> load) {
    // Polls once per frame; the shared_ptr taken by value sits in the coroutine's frame and keeps
    // the load alive until then.
    while (!load->isDone)
        co_await Wait::frames(1);
    if (!load->failed) log("Loading complete");
}

} // namespace

bool btnHome::requireRunController(const char* what) const {
    // Adds the class name, so reset() is passed on as "btnHome.reset".
    return UIRunControllerLink::requireRunController((std::string("btnHome.") + what).c_str());
}

void btnHome::reset() {
    click();
    if (requireRunController("reset")) {
        RunLink::LoadCurrentScene();
        RunLink::CanShowAds();
    }
}

void btnHome::Next() {
    click();
    // A missing run controller skips only these two commands; the choice of map below still
    // happens.
    if (requireRunController("Next")) {
        RunLink::LoadNextScene();
        RunLink::CanShowAds();
    }
    // The next map when it is open, else the map selection where it can be unlocked.
    const MapsInfoScriptObjectAble* next = maps::openMapAfter(engine().activeScene().name());
    if (!next) {
        SelectMap();
        return;
    }
    // The trial flag and the current map are set here because goThroughLoading() stores only the
    // level scene.
    LogicManager::instance()->setIsFreeTrial(false);
    LogicManager::instance()->CurrrentMap = next;
    maps::goThroughLoading(maps::sceneOf(*next));
}

void btnHome::pause(bool unpause) {
    click();
    if (requireRunController("pause")) RunLink::Pause(unpause);
}

void btnHome::SetOffShopPn(bool v) {
    click();
    // The splash follows the shop even when there is no run controller.
    if (GUIManager* gui = GUIManager::Instance.get()) gui->setHomeSplash(!v);
    if (requireRunController("SetOffShopPn")) RunLink::SetActiveShopPn(v);
}

void btnHome::X2Gold() {
    RaceStatsManager* stats = RaceStatsManager::Instance();
    // Without race stats the video is requested for 0 gold.
    int32_t gold = stats ? stats->currentRaceStats.totalMoneyEarnfinal : 0;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowReward(RewardType::Forx2Coin, gold);
    if (TimeControlAds* pacing = TimeControlAds::instance.get()) pacing->BlockedByFull = true;
    FBManager::Instance()->FollowWatchVideo("Video.Reward_GamePlay");
    // At once, so a second press cannot ask for a second video.
    GUIManager::SetPanelAtOnce(&gameObject(), false);
}

void btnHome::SelectMap() {
    std::string scene = kSelectMapScene;
    // The fallback needs both a missing scene and a non-empty build list: front() on an empty list
    // is undefined, so the original name is kept then.
    if (!engine().resources().exists(std::string("scenes/") + scene + ".json") &&
        !engine().buildList().empty()) {
        // Until the map selection is built the start scene stands in for it.
        logWarning(std::string("btnHome.SelectMap: the game has no scene \"") + scene +
                   "\" yet; going to the start scene");
        scene = engine().buildList().front();
    }
    // The load starts with or without a runner, which only adds the completion log.
    auto load = engine().loadSceneAsync(scene);
    if (CoroutineManager* runner = CoroutineManager::instance())
        runner->startRoutine(reportWhenLoaded(load));
}

void btnHome::BuyTrialMap() {
    click();
    if (requireRunController("BuyTrialMap")) RunLink::BuyTrialMap();
}

void btnHome::Skip() {
    click();
    if (requireRunController("Skip")) RunLink::SkipPreview();
}

WR_REGISTER_COMPONENT(btnHome);

} // namespace wr

/*
 * Runs a level's camera preview before play. At the start it either keeps the normal screen, when
 * the preview was already seen or no tour exists, or clears the controls for a tour. Each update
 * then waits out a delay, starts the tour, watches for its end and handles a skip request. Both
 * endings bring the controls back through the same restore step. Progress is held in a few flags,
 * so the order of the steps within an update matters.
 */
#include "camera/CameraCenimaticController.h"

#include "core/EventDispatcher.h"
#include "core/PanelLink.h"
#include "core/RunCommands.h"
#include "core/RunState.h"
#include "economy/LogicManager.h"
#include "economy/StorageLocal.h"
#include "platform/camera/CameraRig.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"

namespace wr {
namespace {
constexpr const char* kMainCameraTag = "MainCamera";
} // namespace

void CameraCenimaticController::onCreate() {
    RegisterListener(this, EventID::OnSkipPreviewEvent, &CameraCenimaticController::OnSkipPreview);
}

// Must mirror the registration in onCreate, so that the dispatcher keeps no listener for a
// destroyed component.
void CameraCenimaticController::onDestroy() {
    RemoveEvent(this, EventID::OnSkipPreviewEvent, &CameraCenimaticController::OnSkipPreview);
}

// Only notes the request; skipStep acts on it during an update. A skip that arrives during the
// delay therefore cancels the tour before it starts.
void CameraCenimaticController::OnSkipPreview(const EventParam&) {
    isSkip = true;
}

// The seen mark is stored per level, under the scene's build index.
bool CameraCenimaticController::GetisSkiped() const {
    return StorageLocal::instance()->GetCameraCinematicMap(engine().activeScene().buildIndex());
}

void CameraCenimaticController::restoreViewSize() const {
    if (CameraRig* rig = engine().findObjectOfType<CameraRig>())
        rig->setViewSize(StorageLocal::instance()->SizeCamera(), 0, EaseType::EaseIn);
}

void CameraCenimaticController::onStart() {
    GameObject* mainCamera = engine().findWithTag(kMainCameraTag);
    ProCamCine.reset(mainCamera ? mainCamera->getComponent<CameraCinematic>() : nullptr);
    isCheckCameraCenimatic = GetisSkiped();
    PanelLink::setBtnSkipAtOnce(false);
    if (isCheckCameraCenimatic) {
        keepScreenForRun();
        return;
    }
    if (!ProCamCine) {
        // Without a tour nobody would bring the controls back: the level starts at once.
        logError("CameraCenimaticController " + gameObject().path() +
                 ": no CameraCinematic on the object tagged MainCamera; the level starts without "
                 "its preview");
        keepScreenForRun();
        return;
    }
    clearScreenForTour();
}

// Does nothing when there is no run to link to, as in the other screen changes that go through
// RunLink.
void CameraCenimaticController::keepScreenForRun() {
    if (!RunLink::exists()) return;
    RunLink::CheckHaveSpecialSkill();
    RunLink::BottomPopup(true);
    RunLink::setBtnHomeSplash(true);
    PanelLink::setBtnSkipAtOnce(false);
    restoreViewSize();
}

void CameraCenimaticController::clearScreenForTour() {
    if (RunLink::exists()) {
        // The panel controller hides them when the level opens with a preview to see; fading a
        // hidden bar out would flash it on screen.
        if (PanelLink::controlsShown()) RunLink::BottomPopup(false);
        RunLink::SetSpecialSkill(false);
        RunLink::setBtnHomeSplash(false);
        restoreViewSize();
    }
    isCheckCameraCenimatic = true;
    // A free trial shows the skip button at once and stores no seen mark. Otherwise the mark is
    // saved as the tour is being prepared, not when it ends, so leaving the level halfway still
    // counts as seen.
    if (LogicManager::instance()->isFreeTrial()) {
        PanelLink::setBtnSkip(true);
    } else {
        StorageLocal::instance()->SetCameraCinematicMap(engine().activeScene().buildIndex(), true);
        SettingsStore::current().save();
    }
    // Lets waitStep begin counting on the next updates.
    stopchecktime = false;
}

void CameraCenimaticController::onUpdate() {
    waitStep();
    if (!watchStep()) return;
    skipStep();
}

// Adds up frame times until timeCine is reached, then starts the tour in that same update. With
// timeCine at 1 and frames of 0.4 s, the sums are 0.4, 0.8 and 1.2, so it starts in the third.
// Setting stopchecktime makes this happen once.
void CameraCenimaticController::waitStep() {
    if (stopchecktime) return;
    if (countime < timeCine) countime += engine().time().deltaTime;
    if (countime < timeCine) return;
    stopchecktime = true;
    if (ProCamCine && !ProCamCine->isPlaying()) {
        ProCamCine->play();
        PanelLink::setBtnSkipAtOnce(true);
    }
    checktiming = true;
}

// Returns false to hold back skipStep while the started tour has not yet been seen playing; a skip
// requested then stays noted for a later update.
bool CameraCenimaticController::watchStep() {
    if (!checktiming || isCheck) return true;
    bool playing = ProCamCine && ProCamCine->isPlaying();
    // Despite its name, isNeverPlay becomes true once the tour has been seen playing. Without this
    // step, a tour that does not yet report playing would be taken for a finished one.
    if (!isNeverPlay) {
        if (playing) isNeverPlay = true;
        return false;
    }
    if (!playing) {
        RestoreScreen();
        isCheck = true;
        checktiming = false;
    }
    return true;
}

// issKiped limits the skip to one time. Setting stopchecktime cancels a start still pending, and
// clearing checktiming keeps watchStep from taking the stopped tour for a natural end and
// restoring the screen again.
void CameraCenimaticController::skipStep() {
    if (!isSkip || issKiped) return;
    issKiped = true;
    stopchecktime = true;
    checktiming = false;
    if (ProCamCine) ProCamCine->stop();
    RestoreScreen();
}

void CameraCenimaticController::RestoreScreen() {
    if (!RunLink::exists()) return;
    RunLink::CheckHaveSpecialSkill();
    // A run the player started during the preview keeps its driving screen: the wall and shop
    // options belong to the time before the run.
    if (RunLink::isBeforeGameplay())
        RunLink::BottomPopupCenimatic(true);
    else
        RunLink::_OnlyBottom(true);
    RunLink::setBtnHomeSplash(true);
    PanelLink::setBtnSkip(false);
    restoreViewSize();
}

WR_REGISTER_COMPONENT(CameraCenimaticController);

} // namespace wr

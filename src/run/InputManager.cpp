#include "run/InputManager.h"

#include "core/EventDispatcher.h"
#include "economy/StorageLocal.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "run/GameManager.h"
#include "ui/GUIManager.h"
#include "ui/nav/UIMenuNavigator.h"
#include "vehicles/SimpleCarController.h"
#include "world/ArrowAutoRotate.h"

namespace wr {
namespace {

/// The scene's run controller, never created here (the loading scene has none).
GameManager* runController() {
    return GameManager::_instance.get();
}

} // namespace

void InputManager::onStart() {
    // A later scene's copy removes itself; the surviving one stays the instance.
    if (_instance.get() != this) return;
    Instance.reset(this);
    fetchParts();
}

void InputManager::onDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void InputManager::fetchParts() {
    GameManager* gm = runController();
    if (!gm) return;
    if (!_Car && gm->Car) _Car.reset(gm->Car->getComponent<SimpleCarController>());
    if (!_AutoArrowRotate && gm->Arrow)
        _AutoArrowRotate.reset(gm->Arrow->getComponentInChildren<ArrowAutoRotate>(true));
}

void InputManager::setGas(bool held) {
    if (_Car) _Car->setGasing(held);
}

bool InputManager::carIsDead() const {
    return _Car && _Car->GetIsDeath();
}

void InputManager::startAiming(GameManager& gm) {
    // The arrow shows and swings, following the vehicle.
    if (!gm.ArrowFollowCar) gm.ArrowFollowCar = true;
    if (gm.Arrow) gm.Arrow->setActive(true);
    if (_AutoArrowRotate) {
        _AutoArrowRotate->SetisActive(true);
        _AutoArrowRotate->gameObject().setActive(true);
    }
}

void InputManager::releaseAim(GameManager& gm) {
    // The arrow hides and its direction goes to the rider.
    if (gm.Arrow) gm.Arrow->setActive(false);
    if (!_AutoArrowRotate) return;
    _AutoArrowRotate->SetisActive(false);
    _AutoArrowRotate->gameObject().setActive(false);
    PostEvent(this, EventID::OnGetDirecArrow, EventParam(_AutoArrowRotate->OnGetDirec()));
}

bool InputManager::menuPanelOpen() {
    GUIManager* gui = GUIManager::Instance.get();
    auto* nav = gui ? gui->gameObject().getComponent<UIMenuNavigator>() : nullptr;
    return nav && nav->topPanel();
}

void InputManager::onUpdate() {
    if (_instance.get() != this) return; // a copy about to remove itself
    // A new level brings a new vehicle and arrow.
    fetchParts();
    GameManager* gm = runController();
    // The arrows that move a panel's focus (pause, shop, end of run) drive nothing behind it;
    // releases always pass, so nothing stays held.
    if (Input::GetButtonDown(kGasButton) && !menuPanelOpen()) pressGas(gm);
    if (Input::GetButtonUp(kGasButton)) releaseGas(gm);
    if (Input::GetButtonDown(kAimButton) && gm && !menuPanelOpen()) startAiming(*gm);
    if (Input::GetButtonUp(kAimButton) && gm) releaseAim(*gm);
    if (Input::GetButtonDown(kResetButton) && gm) gm->LoadCurrentScene();
    // The arrow component on the arrow object itself.
    if (!_AutoArrowRotate && gm && gm->Arrow)
        _AutoArrowRotate.reset(gm->Arrow->getComponent<ArrowAutoRotate>());
    // The keyboard's pause key pauses and resumes a run, not the end-of-run screen.
    if (gm && Input::GetKeyDown(kPauseKey) && gm->gameState() != GameState::after_gameplay)
        gm->Pause(!gm->pause);
}

bool InputManager::drivesARun(const GameManager* gm) {
    return gm && !GameManager::isInMenu() && gm->gameState() != GameState::after_gameplay;
}

void InputManager::pressGas(GameManager* gm) {
    if (gm && gm->gameState() == GameState::after_gameplay) return; // the run is over
    if (!drivesARun(gm)) {
        setGas(true);
        return;
    }
    // The keys and the gamepad drive as the run button and the pedal do.
    gm->StartPlayFromInput();
    InputGas();
}

void InputManager::releaseGas(GameManager* gm) {
    if (drivesARun(gm))
        OutpuGas();
    else
        setGas(false);
}

void InputManager::InputGas() {
    fetchParts();
    if (carIsDead()) return;
    if (StorageLocal::instance()->_sound()) {
        Audio::playEffect("jeep", {.loop = true,
                                   .delay = kGasSoundDelay,
                                   .volume = kGasSoundVolume,
                                   .pitch = kGasSoundPitch});
        isSound = true;
    }
    setGas(true);
}

void InputManager::OutpuGas() {
    fetchParts();
    if (carIsDead()) return;
    isSound = false;
    Audio::stopAllEffects();
    Audio::playEffect("jeep", {.loop = true, .delay = kIdleSoundDelay, .volume = kIdleSoundVolume});
    setGas(false);
}

void InputManager::Nhay() {
    fetchParts();
    setGas(true);
    if (GameManager* gm = runController()) gm->StartPlayFromInput();
}

WR_REGISTER_COMPONENT(InputManager);

} // namespace wr

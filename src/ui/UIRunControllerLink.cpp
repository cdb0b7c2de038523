/*
 * Forwards interface actions to the scene's GameManager. Each operation asks runController again
 * instead of keeping a pointer, so a replaced controller is picked up on the next call; when none
 * is found, the action is logged and dropped.
 */
#include "ui/UIRunControllerLink.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "run/GameManager.h"

namespace wr {

GameManager* UIRunControllerLink::runController(const char* what) {
    GameManager* gm = GameManager::_instance.get();
    Engine* e = Engine::currentIfAny();
    // The scene search is only a fallback for an empty _instance, and it needs a current engine.
    if (!gm && e) gm = e->findObjectOfType<GameManager>();
    if (!gm) logError(std::string(what) + ": no GameManager in the scene");
    return gm;
}

void UIRunControllerLink::FixWall() {
    if (GameManager* gm = runController("FixWall")) gm->FixWall();
}

void UIRunControllerLink::btnXFixWallAction() {
    if (GameManager* gm = runController("btnXFixWallAction")) gm->btnXFixWallAction();
}

void UIRunControllerLink::SlideWallValue(float value) {
    if (GameManager* gm = runController("SlideWallValue")) gm->SlideWallValue(value);
}

void UIRunControllerLink::hasWallOnBridge(bool v) {
    if (GameManager* gm = runController("hasWallOnBridge")) gm->hasWallOnBridge(v);
}

void UIRunControllerLink::SpeciallSkill() {
    if (GameManager* gm = runController("SpeciallSkill")) gm->SpeciallSkill();
}

WR_REGISTER_COMPONENT(UIRunControllerLink);

} // namespace wr
